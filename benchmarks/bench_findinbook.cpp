// A full walk of the find in the book that finds nothing: all 64 hexagram texts assembled as the
// viewer shows them and searched, through the window's own "Hledat od začátku", until it reports
// that the phrase was not found. The reference is one frame at 60 Hz (16 ms), the time a search
// may take without the window missing a frame.
//
//   bench_findinbook [RUNS]   (15 when not given; runs without a display)
//
// The four settings of the window's two ticks are measured in alternating runs; each prints its
// median and its ratio to the frame. The first walk, which also loads the book from the embedded
// files, is printed apart.

#include "book/booktext.h"
#include "book/findinbook.h"
#include "tests/support/fakeprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kFrameMs = 16.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    FakePrompts prompts; // answers nothing; its count of messages shows where a walk ended
    FindInBook window(prompts);
    auto *phrase = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *matchCase = window.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    auto *wholeWords = window.findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
    if (!phrase || !matchCase || !wholeWords) {
        std::fprintf(stderr, "the find window's controls are not where they were\n");
        return 1;
    }
    // Czech words, so the case folding meets accented letters, but in no text of the book; the
    // first letter is common, so the search stops at many places before it gives up.
    phrase->setText(QStringLiteral("Převozníkův člun"));

    const auto walk = [&] {
        const qsizetype before = prompts.shown.size();
        QElapsedTimer clock;
        clock.start();
        window.searchFromStart();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (prompts.shown.size() != before + 1) {
            std::fprintf(stderr, "the walk did not end with one message; is the phrase in the book?\n");
            std::exit(1);
        }
        return ms;
    };

    std::printf("first walk (loads the book): %7.2f ms\n", walk());

    struct Setting {
        const char *name;
        bool matchCase;
        bool wholeWords;
        std::vector<double> ms;
    };
    std::vector<Setting> settings{{"any case", false, false, {}},
                                  {"any case, whole words", false, true, {}},
                                  {"match case", true, false, {}},
                                  {"match case, whole words", true, true, {}}};
    for (int run = 0; run < runs; ++run) {
        for (Setting &s : settings) {
            matchCase->setChecked(s.matchCase);
            wholeWords->setChecked(s.wholeWords);
            s.ms.push_back(walk());
        }
    }
    std::printf("full walk, 64 texts, no match; median of %d alternating runs, against one frame (%.0f ms):\n", runs,
                kFrameMs);
    for (const Setting &s : settings) {
        const double m = median(s.ms);
        std::printf("  %-24s %7.2f ms  ratio %.2f\n", s.name, m, m / kFrameMs);
    }
    return 0;
}
