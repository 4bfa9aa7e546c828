#pragma once

#include "documents/secret.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class PasswordResult { Ok, Cancel, Abort };

// What the user answered. The password is the entry as typed; it is empty unless the dialog was
// closed with OK, and it wipes itself when the reply goes.
struct PasswordReply {
    PasswordResult result = PasswordResult::Cancel;
    SecretText password;
};

// How the password dialog is shown this time.
struct PasswordRequest {
    QString caption;
    QString label;
    std::optional<bool> hiddenText;  // CheckBox1; nothing leaves it as the user last set it
    QString cancelText;              // "Storno", or "Přeskočit" when searching files
    bool offerAbort = false;         // the button "Ukončit", used when searching files

    static PasswordRequest forOpening();     // "Heslo", typing hidden
    static PasswordRequest forSaving();      // "Heslo", typing visible
    static PasswordRequest forConfirming();  // "Potvrzení hesla", typing as the user left it
};

// Asks for a password. The file commands go through this seam, so tests can answer without a
// modal dialog.
class PasswordAsker {
public:
    virtual ~PasswordAsker() = default;
    virtual PasswordReply askPassword(const PasswordRequest &request) = 0;
};

// The password dialog. Created once and reused; after every use it shows its plain form again
// ("Heslo", "Storno", no "Ukončit") with an empty entry, so no password stays in it.
class PasswordDialog final : public QDialog, public PasswordAsker {
    Q_OBJECT

public:
    static constexpr int AbortResult = 2;  // the dialog's result for "Ukončit"

    explicit PasswordDialog(QWidget *parent = nullptr);
    ~PasswordDialog() override;

    PasswordReply askPassword(const PasswordRequest &request) override;

    // Puts the dialog in the form the request asks for; askPassword() does this itself.
    void prepare(const PasswordRequest &request);

private:
    void clearEntry();
    void restorePlainForm();
    void updateOkButton();

    QCheckBox *m_hiddenText;
    QLabel *m_label;
    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_abort;
};
