// The system printer's page: the program's own margins are the only ones, whatever the print and
// page set-up dialogs were given.

#include "platform/printer.h"
#include "platform/prompts.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTest>

#include <functional>

namespace {

// Dialogs that act on the printer as the user would in them.
class DialogActions final : public Prompts {
public:
    std::function<void(QPrinter *)> inDialog;

    void information(const QString &) override {}
    void error(const QString &) override {}
    void error(const QString &, const QString &) override {}
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::Cancel; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, QString *) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
    std::optional<FontChoice> font(const QFont &, const QColor &) override { return std::nullopt; }
    bool print(QPrinter *printer) override
    {
        inDialog(printer);
        return true;
    }
    bool printerSetup(QPrinter *printer) override
    {
        inDialog(printer);
        return true;
    }
};

// The printable area of `printer` in dots with no margins but the printer's own.
QSize printableArea(const QPrinter &printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    return layout.paintRectPixels(printer.resolution()).size();
}

} // namespace

class TestQtPrinter : public QObject {
    Q_OBJECT

private slots:
    void newPrinter_hasOnlyThePrintersOwnMargins()
    {
        QtPrinter printer;
        const QPageLayout layout = printer.device().pageLayout();
        QCOMPARE(layout.margins(), layout.minimumMargins());
        QCOMPARE(printer.pageSize(), printableArea(printer.device()));
    }

    void dialogs_keepTheirPaperButNotTheirMargins_data()
    {
        QTest::addColumn<bool>("pageSetup");
        QTest::newRow("page set-up dialog") << true;
        QTest::newRow("print dialog") << false;
    }

    void dialogs_keepTheirPaperButNotTheirMargins()
    {
        QFETCH(bool, pageSetup);
        QtPrinter printer;
        DialogActions dialogs;
        dialogs.inDialog = [](QPrinter *device) {
            device->setPageSize(QPageSize(QPageSize::A5));
            device->setPageOrientation(QPageLayout::Landscape);
            QVERIFY(device->setPageMargins(QMarginsF(15, 20, 15, 20), QPageLayout::Millimeter));
        };
        if (pageSetup)
            printer.setUp(dialogs);
        else
            QVERIFY(printer.choose(dialogs));

        const QPageLayout layout = printer.device().pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A5);
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(layout.margins(), layout.minimumMargins());
        // A5 across is 210 mm; only the printer's own margins come off it.
        const QSize area = printer.pageSize();
        QCOMPARE(area, printableArea(printer.device()));
        QVERIFY(area.width() > area.height());
    }
};

QTEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
