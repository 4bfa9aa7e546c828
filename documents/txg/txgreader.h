#pragma once

#include "documents/documentcipher.h"
#include "platform/wholefile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What hexora-txg reads and what it makes of it, apart from its main() and the terminal, so that
// the fuzz target runs the same reader.
namespace Txg {

// A damaged document has its own code: something was written, but not all of the document.
enum ExitStatus { Success = 0, WrongPassword = 1, Failure = 2, Damaged = 3 };

// Reads the input whole into `buffer`, which the tool then works in. To encrypt, the input is
// read behind the check block and with room for the padding: a large document is enciphered in
// the one buffer it was read into. On failure the buffer is as it was.
[[nodiscard]] std::optional<FileFailure> readInput(const QString &path, bool encrypt, QByteArray &buffer);

struct Decrypted {
    ExitStatus status = WrongPassword;  // Success, WrongPassword or Damaged
    QByteArray text;                    // what to write; nothing with WrongPassword
};

// The text of a stored document and the code the tool ends with once it is written.
Decrypted decryptStored(QByteArray stored, const DocumentKey &key);

} // namespace Txg
