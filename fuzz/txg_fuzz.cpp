// hexora-txg's reader: the input file read whole, deciphered under a fixed password, and the
// code the tool ends with; and a file enciphered by the tool read back by it.

#include "documents/documentcipher.h"
#include "documents/txg/txgreader.h"
#include "fuzz/fuzzcheck.h"

namespace {

const DocumentKey &documentKey()
{
    static const DocumentKey key = [] {
        PasswordCheck check = checkPassword(u"heslo");
        FUZZ_CHECK(check.verdict == PasswordVerdict::Usable);
        return std::move(*check.key);
    }();
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString inputPath = fuzzScratchFile(QStringLiteral("vstup"));
    static const QString documentPath = fuzzScratchFile(QStringLiteral("dokument.txg"));
    const QByteArray input = fuzzBytes(data, size);
    writeScratchFile(inputPath, input);

    // decrypt: a document read as stored; a text it gives is the document's whole text only
    // with Success, and then the document enciphers back to the file.
    QByteArray stored;
    FUZZ_CHECK(!Txg::readInput(inputPath, false, stored));
    FUZZ_CHECK(stored == input);
    const Txg::Decrypted decrypted = Txg::decryptStored(stored, documentKey());
    const std::optional<OpenedDocument> opened = openDocument(input, documentKey());
    FUZZ_CHECK(decrypted.status != Txg::Failure);
    switch (decrypted.status) {
    case Txg::Success:
        FUZZ_CHECK(opened && !opened->damaged && opened->text == decrypted.text);
        FUZZ_CHECK(sealDocument(decrypted.text, documentKey()) == input);
        break;
    case Txg::Damaged:
        FUZZ_CHECK(opened && opened->damaged && opened->text == decrypted.text);
        break;
    case Txg::WrongPassword:
        FUZZ_CHECK(!opened && decrypted.text.isEmpty());
        break;
    case Txg::Failure:
        break;
    }

    // encrypt, then decrypt what it wrote: any bytes come back as they were.
    QByteArray buffer;
    FUZZ_CHECK(!Txg::readInput(inputPath, true, buffer));
    FUZZ_CHECK(buffer.startsWith(DocumentCipher::checkBlock()) && buffer.sliced(DocumentCipher::CheckBlockSize) == input);
    const char *const before = buffer.constData();
    FUZZ_CHECK(sealDocumentBuffer(buffer, documentKey()));
    FUZZ_CHECK(buffer.constData() == before);  // enciphered in the buffer it was read into
    writeScratchFile(documentPath, buffer);
    QByteArray document;
    FUZZ_CHECK(!Txg::readInput(documentPath, false, document));
    const Txg::Decrypted back = Txg::decryptStored(document, documentKey());
    FUZZ_CHECK(back.status == Txg::Success && back.text == input);
    return 0;
}
