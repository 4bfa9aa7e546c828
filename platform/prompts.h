#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// Every message box, question and standard dialog the program shows goes through this seam, so
// that tests can script the user's answers and read back the exact texts.
class Prompts {
public:
    enum class Answer { Yes, No, Cancel };

    // A font with its colour, as the font dialog returns them.
    struct FontChoice {
        QFont font;
        QColor color;
    };

    virtual ~Prompts() = default;

    virtual void information(const QString &text) = 0;  // only an OK button
    virtual void error(const QString &text) = 0;
    // An error box under a caption of its own instead of the program's title.
    virtual void error(const QString &text, const QString &caption) = 0;
    virtual Answer askYesNo(const QString &text) = 0;
    virtual Answer askYesNoCancel(const QString &text) = 0;

    // Empty when the user cancels. selectedFilter is read as the preselected filter and returns
    // the filter the user chose.
    virtual QString openFileName(const QString &directory, const QString &filter) = 0;
    virtual QString saveFileName(const QString &directory, const QString &filter, QString *selectedFilter) = 0;
    virtual std::optional<QColor> color(const QColor &initial) = 0;
    virtual std::optional<FontChoice> font(const QFont &initial, const QColor &initialColor) = 0;
    virtual bool print(QPrinter *printer) = 0;
    virtual bool printerSetup(QPrinter *printer) = 0;
};

// The real dialogs. Each comes up over the window the user is working in, so that it is never
// hidden under one of the program's windows that stay on top, and gives the focus back to that
// window when it closes; without an active window, over `fallbackParent`. Message boxes carry
// the program's title.
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget *fallbackParent, QString caption = QStringLiteral("Hexora 2.1"))
        : m_fallbackParent(fallbackParent), m_caption(std::move(caption)) {}

    void information(const QString &text) override;
    void error(const QString &text) override;
    void error(const QString &text, const QString &caption) override;
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    QString openFileName(const QString &directory, const QString &filter) override;
    QString saveFileName(const QString &directory, const QString &filter, QString *selectedFilter) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<FontChoice> font(const QFont &initial, const QColor &initialColor) override;
    bool print(QPrinter *printer) override;
    bool printerSetup(QPrinter *printer) override;

    // The window a dialog shown now comes up over.
    QWidget *dialogParent() const;

private:
    QWidget *m_fallbackParent;
    QString m_caption;
};
