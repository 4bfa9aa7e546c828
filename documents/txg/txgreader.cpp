#include "documents/txg/txgreader.h"

namespace Txg {

std::optional<FileFailure> readInput(const QString &path, bool encrypt, QByteArray &buffer)
{
    QByteArray read;
    if (encrypt)
        read.append(DocumentCipher::checkBlock());
    const qsizetype spare = encrypt ? DocumentCipher::MaxTrailerSize : 0;
    if (std::optional<FileFailure> failure = appendWholeFile(path, read, spare))
        return failure;
    buffer = std::move(read);
    return std::nullopt;
}

Decrypted decryptStored(QByteArray stored, const DocumentKey &key)
{
    std::optional<OpenedDocument> opened = openDocument(std::move(stored), key);
    if (!opened)
        return {};
    // What could be read of a damaged document is still written: it may be all the user has.
    return {opened->damaged ? Damaged : Success, std::move(opened->text)};
}

} // namespace Txg
