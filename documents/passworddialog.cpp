#include "documents/passworddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString PasswordCaption = QStringLiteral("Heslo");
const QString ConfirmCaption = QStringLiteral("Potvrzení hesla");
const QString EnterLabel = QStringLiteral("Zadejte heslo (rozlišovat malá a velká písmena):");
const QString RepeatLabel = QStringLiteral("Opakujte heslo (rozlišovat malá a velká písmena):");
const QString CancelText = QStringLiteral("Storno");

} // namespace

PasswordRequest PasswordRequest::forOpening()
{
    return {PasswordCaption, EnterLabel, true, CancelText, false};
}

PasswordRequest PasswordRequest::forSaving()
{
    return {PasswordCaption, EnterLabel, false, CancelText, false};
}

PasswordRequest PasswordRequest::forConfirming()
{
    return {ConfirmCaption, RepeatLabel, std::nullopt, CancelText, false};
}

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setModal(true);

    m_hiddenText = new QCheckBox(QStringLiteral("Použít skrytý text (****)"), this);
    m_hiddenText->setObjectName(QStringLiteral("CheckBox1"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Password"));
    m_label->setBuddy(m_password);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_abort = new QPushButton(QStringLiteral("Ukončit"), this);
    m_abort->setObjectName(QStringLiteral("Button1"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_abort);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_password);
    layout->addWidget(m_hiddenText);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_password, &QLineEdit::textChanged, this, &PasswordDialog::updateOkButton);
    connect(m_hiddenText, &QCheckBox::toggled, this, [this](bool hidden) {
        if (!hidden)
            clearEntry();  // what was typed unseen is not revealed
        m_password->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        clearEntry();
        reject();
    });
    connect(m_abort, &QPushButton::clicked, this, [this] {
        clearEntry();
        done(AbortResult);
    });

    m_hiddenText->setChecked(true);
    restorePlainForm();
}

PasswordDialog::~PasswordDialog()
{
    clearEntry();
}

void PasswordDialog::prepare(const PasswordRequest &request)
{
    setWindowTitle(request.caption);
    m_label->setText(request.label);
    m_cancel->setText(request.cancelText);
    m_abort->setVisible(request.offerAbort);
    if (request.hiddenText)
        m_hiddenText->setChecked(*request.hiddenText);
    clearEntry();
    m_password->setFocus();
}

PasswordReply PasswordDialog::askPassword(const PasswordRequest &request)
{
    prepare(request);
    // Up over the window that asks: the find in files stays on top of the main window, and the
    // main window's dialog would open under it. The dialog goes back to its owner afterwards.
    QWidget *owner = parentWidget();
    QWidget *asker = QApplication::activeWindow();
    const bool borrowed = asker && asker != this && asker != owner;
    if (borrowed)
        setParent(asker, windowFlags());
    const int code = exec();
    if (borrowed)
        setParent(owner, windowFlags());
    PasswordReply reply;
    if (code == Accepted) {
        reply.result = PasswordResult::Ok;
        // Shared with the entry until restorePlainForm() empties it; from then on the reply alone
        // holds the text and can wipe it.
        reply.password = SecretText(m_password->text());
    } else {
        reply.result = code == AbortResult ? PasswordResult::Abort : PasswordResult::Cancel;
    }
    restorePlainForm();
    return reply;
}

void PasswordDialog::clearEntry()
{
    // setText() also empties the entry's undo history, which would hold the typed text.
    m_password->setText(QString());
    updateOkButton();
}

void PasswordDialog::restorePlainForm()
{
    setWindowTitle(PasswordCaption);
    m_label->setText(EnterLabel);
    m_cancel->setText(CancelText);
    m_abort->setVisible(false);
    clearEntry();
}

// OK needs something besides blanks: the same blanks (spaces and control characters) that are
// dropped from a password before it becomes a key. Checked in place, without copying the text.
void PasswordDialog::updateOkButton()
{
    const QString text = m_password->text();
    m_ok->setEnabled(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > u' '; }));
}
