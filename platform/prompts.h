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

// The real dialogs, parented to the given window; message boxes carry the program's title.
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget *parent, QString caption = QStringLiteral("Hexora 2.1"))
        : m_parent(parent), m_caption(std::move(caption)) {}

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

private:
    QWidget *m_parent;
    QString m_caption;
};
