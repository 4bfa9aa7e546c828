// Enciphered documents under one fixed password.
//
// An input whose first block deciphers to the check block is taken as a stored file. Any other
// input is taken as what a stored file deciphers to after its check block and enciphered
// here, block by block: the cipher works on each block alone, so the fuzzer steers the
// deciphered text, its padding and its count byte directly.

#include "documents/blowfish.h"
#include "documents/documentcipher.h"
#include "documents/documenttext.h"
#include "fuzz/fuzzcheck.h"

namespace {

const QString Password = QStringLiteral("heslo");

const DocumentKey &documentKey()
{
    static const DocumentKey key = [] {
        PasswordCheck check = checkPassword(Password);
        FUZZ_CHECK(check.verdict == PasswordVerdict::Usable);
        return std::move(*check.key);
    }();
    return key;
}

// The same cipher under the same password, for the bytes as they are before and after it.
const Blowfish &cipher()
{
    static const Blowfish blowfish = [] {
        Blowfish b;
        FUZZ_CHECK(b.KeySetup(*toCodePage1250(passwordWithoutBlanks(Password))));
        return b;
    }();
    return blowfish;
}

QByteArray deciphered(QByteArray stored)
{
    cipher().decipher(stored.data(), stored.size());
    return stored;
}

QByteArray enciphered(QByteArray plain)
{
    cipher().encipher(plain.data(), plain.size());
    return plain;
}

// A text sealed and opened again is the same text, whole.
void checkSealed(const QByteArray &text)
{
    const std::optional<QByteArray> sealed = sealDocument(text, documentKey());
    FUZZ_CHECK(sealed.has_value());
    FUZZ_CHECK(sealed->size() % Blowfish::BlockSize == 0);
    FUZZ_CHECK(sealed->size() > DocumentCipher::CheckBlockSize + text.size());
    FUZZ_CHECK(sealed->size() <= DocumentCipher::CheckBlockSize + text.size() + DocumentCipher::MaxTrailerSize);
    const std::optional<OpenedDocument> opened = openDocument(*sealed, documentKey());
    FUZZ_CHECK(opened && !opened->damaged && opened->text == text);

    // Sealing in place, as hexora-txg does, gives the same file.
    QByteArray buffer = documentBuffer(text);
    FUZZ_CHECK(sealDocumentBuffer(buffer, documentKey()));
    FUZZ_CHECK(buffer == *sealed);
}

void checkStored(const QByteArray &stored)
{
    const QByteArray plain = deciphered(stored);
    const std::optional<OpenedDocument> opened = openDocument(stored, documentKey());
    FUZZ_CHECK(opened.has_value() == plain.startsWith(DocumentCipher::checkBlock()));
    if (!opened)
        return;
    const QByteArray body = plain.sliced(DocumentCipher::CheckBlockSize);
    FUZZ_CHECK(body.startsWith(opened->text));

    if (!opened->damaged) {
        // Intact padding: the document enciphers back to the very bytes it was read from.
        FUZZ_CHECK(sealDocument(opened->text, documentKey()) == stored);
    } else {
        // Damaged padding cannot be told from text, so the file cannot be given back as it
        // was: the text is cut before the last line, where the padding belongs, and sealing it
        // makes a whole document of what could be read.
        const QByteArray text = opened->text;
        FUZZ_CHECK(!text.contains('\0'));
        FUZZ_CHECK(text.isEmpty() || text.endsWith('\r') || text.endsWith('\n'));
        const qsizetype zero = body.indexOf('\0');
        const QByteArray readable = zero >= 0 ? body.first(zero) : body;
        FUZZ_CHECK(readable.startsWith(text));
        // Only the last line goes: whatever follows the text holds no further line end, but
        // for the one that may close that line.
        QByteArray lost = readable.sliced(text.size());
        if (lost.endsWith("\r\n"))
            lost.chop(2);
        else if (lost.endsWith('\r') || lost.endsWith('\n'))
            lost.chop(1);
        FUZZ_CHECK(!lost.contains('\r') && !lost.contains('\n'));
        // The lines the window shows are all there but for the last.
        const QStringList shown = decodeDocumentText(text);
        const QStringList all = decodeDocumentText(body);
        FUZZ_CHECK(shown.size() <= all.size() && all.first(shown.size()) == shown);
    }
    checkSealed(opened->text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    if (deciphered(input.first(std::min<qsizetype>(input.size(), DocumentCipher::CheckBlockSize)))
            .startsWith(DocumentCipher::checkBlock())) {
        checkStored(input);
    } else {
        checkStored(enciphered(DocumentCipher::checkBlock().toByteArray() + input));
        checkSealed(input);
    }
    return 0;
}
