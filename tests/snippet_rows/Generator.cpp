// Writes a C++ program that checks the C++ code snippets: for each row of
// settings, a function whose body is the snippet of a control with those
// settings, and the properties that control has. The program applies every
// snippet to a new control and compares all its properties with them.
//
//   snippet_rows_generator <output.cpp>

#include "led_meter_configurator/MainDlg.h"
#include "segment_display_configurator/MainDlg.h"
#include "tests/snippet_rows/PropertyDump.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Used by the "non-finite", "minimum level NaN" and "clip level infinite" rows, whose settings are
// values that no ordinary finite number can stand for.
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// One row of settings: its name labels the row in the written program's failure messages, and
// setup is applied to a new control before that control's snippet and property dump are taken.
template<class Control>
struct Row
{
    const char *name;
    std::function<void(Control *)> setup;
};

// The fixed rows come first, then one row per entry of ColorSets, so the row count follows the
// size of ColorSets.
std::vector<Row<TSegmentDisplay>> segmentRows()
{
    std::vector<Row<TSegmentDisplay>> rows = {
        {"defaults", [](TSegmentDisplay *) {}},
        {"style block", [](TSegmentDisplay *d) { d->Design()->SetStyle(TDesign::ssBlock); }},
        {"style 80th", [](TSegmentDisplay *d) { d->Design()->SetStyle(TDesign::ss80th); }},
        {"left, padding -3",
         [](TSegmentDisplay *d) {
             // A negative padding is kept as a row of its own, beside the lowest int value further
             // down.
             d->SetAlignment(TSegmentDisplay::taLeftJustify);
             d->SetPadding(-3);
         }},
        {"centre, lowest padding",
         [](TSegmentDisplay *d) {
             d->SetAlignment(TSegmentDisplay::taCenter);
             d->SetPadding(std::numeric_limits<int>::min());
         }},
        {"flags",
         [](TSegmentDisplay *d) {
             d->Design()->SetDarkVisible(false);
             d->Design()->SetInnerGlow(true);
         }},
        {"every digit",
         [](TSegmentDisplay *d) {
             // Values whose exact bits the snippet must carry: the dump writes floats with %a, so
             // even -0.0f and 0.0f, or a denormal and zero, give different lines.
             d->SetGapRatio(0.1f);
             d->Design()->SetModuleRatio(1.0f / 3.0f);
             d->Design()->SetSegmentRatio(std::numeric_limits<float>::denorm_min());
             d->Design()->SetSlitRatio(0.0123456789f);
             d->Design()->SetTiltRatio(-0.0f);
             d->Design()->SetEdgeRatio(std::numeric_limits<float>::max());
         }},
        {"non-finite",
         [](TSegmentDisplay *d) {
             d->SetGapRatio(Inf);
             d->Design()->SetTiltRatio(-Inf);
             d->Design()->SetEdgeRatio(NaN);
         }},
        {"system colour", [](TSegmentDisplay *d) { d->Design()->SetBackgroundColor(DisplayControls::clBtnFace); }},
    };
    // One name per entry of ColorSets, in the same order; the loop reads setNames[i] for each i
    // below ColorSets.size().
    static const char *const setNames[] = {"red", "green", "yellow", "blue", "orange", "white", "LCD", "negative blue"};
    for (size_t i = 0; i < ColorSets.size(); ++i) {
        const TColorSet set = ColorSets[i];
        // The colour set is captured by value, so each row keeps its own colours after this loop
        // iteration ends.
        rows.push_back({setNames[i], [set](TSegmentDisplay *d) {
                            d->Design()->SetBackgroundColor(set.BackgroundColor);
                            d->Design()->SetBrightColor(set.BrightColor);
                            d->Design()->SetDarkColor(set.DarkColor);
                        }});
    }
    return rows;
}

// Unlike the segment rows, these are all fixed, with no rows added from a table.
std::vector<Row<TLedMeter>> meterRows()
{
    return {
        {"defaults", [](TLedMeter *) {}},
        {"bi-directional", [](TLedMeter *m) { m->SetStyle(TLedMeter::lsBiDirectional); }},
        {"horizontal", [](TLedMeter *m) { m->SetOrientation(TLedMeter::loHorizontal); }},
        {"auto-zero",
         [](TLedMeter *m) {
             // Auto-zero with its interval, so the snippet must carry both settings.
             m->SetAutoZero(true);
             m->SetAutoZeroInterval(120);
         }},
        {"sizes",
         [](TLedMeter *m) {
             // A negative gap and a minimum level below zero, beside the extremes row that
             // follows.
             m->SetBarCount(5);
             m->SetSegmentSize(3);
             m->SetGapSize(-1);
             m->SetMinLevel(-2.5f);
         }},
        {"extremes",
         [](TLedMeter *m) {
             // Extreme inputs: the largest bar count, a zero segment size, the lowest int gap and
             // a zero interval.
             m->SetBarCount(TLedMeter::MaxBarCount);
             m->SetSegmentSize(0);
             m->SetGapSize(std::numeric_limits<int>::min());
             m->SetAutoZeroInterval(0);
         }},
        {"no nodes", [](TLedMeter *m) { m->ColorNodes()->Clear(); }},
        {"simple scheme", [](TLedMeter *m) { m->LoadColorScheme(0); }},
        {"rainbow scheme, bi-directional, horizontal",
         [](TLedMeter *m) {
             m->LoadColorScheme(2);
             m->SetStyle(TLedMeter::lsBiDirectional);
             m->SetOrientation(TLedMeter::loHorizontal);
         }},
        {"several nodes",
         [](TLedMeter *m) {
             // Clearing first makes the five added nodes the whole collection, with levels below
             // 0, above 1 and one without an exact decimal form.
             m->ColorNodes()->Clear();
             const float levels[] = {-0.25f, 0.1f, 1.0f / 3.0f, 0.9f, 2.0f};
             TGraphicsColor color = 0x010203;
             for (float level : levels) {
                 TColorNode *node = m->ColorNodes()->Add();
                 node->SetOnColor(color);
                 node->SetOffColor(0xFFFFFF - color);
                 node->SetLevel(level);
                 // Gives each node distinct colours: 0x010203 * 7 is 0x070E15, plus 0x0F0E0D gives
                 // 0x161C22, and the mask keeps the result in 24 bits; the off colour is the
                 // complement, 0xFEFDFC for the first node.
                 color = color * 7 + 0x0F0E0D;
                 color &= 0xFFFFFF;
             }
         }},
        {"non-finite",
         [](TLedMeter *m) {
             m->SetMinLevel(-Inf);
             // These change the first and third of the nodes a new meter holds, without clearing
             // the collection first.
             m->ColorNodes()->Items(0)->SetLevel(NaN);
             m->ColorNodes()->Items(2)->SetLevel(Inf);
         }},
        {"system colour", [](TLedMeter *m) { m->ColorNodes()->Items(1)->SetOffColor(DisplayControls::clBtnFace); }},
        {"minimum level NaN", [](TLedMeter *m) { m->SetMinLevel(NaN); }},
        {"peaks and clip",
         [](TLedMeter *m) {
             m->SetPeakHold(true);
             m->SetPeakHoldTime(250);
             m->SetClipLevel(0.875f);
             m->SetClipColor(0xFF8000);
             m->SetClipResetOnClick(true);
             m->SetFallRate(12.5f);
         }},
        {"clip level infinite", [](TLedMeter *m) { m->SetClipLevel(-Inf); }},
    };
}

// A text as a raw string literal; the delimiter is not in any dump.
QString rawLiteral(const QString &text)
{
    // The text goes into the written program unescaped; this holds only while no dump contains the
    // closing sequence )dump".
    return QStringLiteral("R\"dump(") + text + QStringLiteral(")dump\"");
}

QString cString(const char *text)
{
    QString quoted = QString::fromUtf8(text);
    // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
    // not doubled again: a"b becomes "a\"b".
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + quoted + u'"';
}

// The snippet as the body of a function, its lines indented once more.
QString functionOf(const QString &name, const QString &parameter, QString snippet)
{
    // Carriage returns are removed first so none is left at a line end; SkipEmptyParts then drops
    // blank lines and the trailing newline, and an empty snippet gives an empty body "{\n}".
    snippet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString body;
    for (const QString &line : snippet.split(u'\n', Qt::SkipEmptyParts))
        body += QStringLiteral("    ") + line + u'\n';
    return QStringLiteral("void %1(%2)\n{\n%3}\n\n").arg(name, parameter, body);
}

template<class Control>
void writeRows(QTextStream &out, const char *kind, const char *parameter, const std::vector<Row<Control>> &rows,
               QString (*snippet)(Control *), QString &table)
{
    // The table goes into a separate string, written only after every function, because each table
    // entry names a function that must already be declared.
    table += QStringLiteral("const Row<%1> %2Rows[] = {\n")
                 .arg(QLatin1String(Control::staticMetaObject.className()), QLatin1String(kind));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each row gets a new control, so no setting from one row reaches the next, and the
        // snippet and the dump both come from this same control.
        Control control;
        rows[i].setup(&control);
        // Function names come from the kind and the index ("segment3" for the fourth segment row),
        // so row names that are not valid identifiers never become code.
        const QString function = QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(i);
        out << functionOf(function, QLatin1String(parameter), snippet(&control));
        table +=
            QStringLiteral("    {%1, %2,\n     %3},\n")
                .arg(cString(rows[i].name), function, rawLiteral(SnippetRows::DumpProperties(&control).join(u'\n')));
    }
    table += QStringLiteral("};\n\n");
}

} // namespace

int main(int argc, char *argv[])
{
    // The application is created before the argument check because the configurators' snippet
    // functions and the controls are widgets.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    // The whole program is built in memory, and the file is opened only once everything has been
    // generated.
    QString text;
    QTextStream out(&text);
    out << "// Written by snippet_rows_generator: the C++ code snippets of the\n"
           "// configurators for rows of settings, and the properties each must give.\n\n"
           "#include <controls/LedMeter.h>\n"
           "#include <controls/SegmentDisplay.h>\n\n"
           "#include \"PropertyDump.h\"\n\n"
           "#include <QApplication>\n"
           "#include <cstdio>\n\n"
           "namespace {\n\n"
           "template<class Control>\n"
           "struct Row\n{\n    const char *name;\n    void (*apply)(Control *);\n    const char *expected;\n};\n\n";
    QString table;
    // Segment functions first, then meter functions; both append to the same table, which comes
    // out in that same order.
    writeRows<TSegmentDisplay>(out, "segment", "TSegmentDisplay *SegmentDisplay", segmentRows(),
                               &SegmentDisplayConfigurator::BuildCppSnippet, table);
    writeRows<TLedMeter>(out, "meter", "TLedMeter *LedMeter", meterRows(), &LedMeterConfigurator::BuildCppSnippet,
                         table);
    out << table;
    // The written main adds up the failures of both tables and exits with 1 if any row fails.
    out << "template<class Control, size_t N>\n"
           "int run(const Row<Control> (&rows)[N])\n"
           "{\n"
           "    int failed = 0;\n"
           "    for (const Row<Control> &row : rows) {\n"
           "        Control control;\n"
           "        row.apply(&control);\n"
           "        if (!SnippetRows::Check(row.name, SnippetRows::DumpProperties(&control), row.expected))\n"
           "            ++failed;\n"
           "    }\n"
           "    return failed;\n"
           "}\n\n"
           "} // namespace\n\n"
           "int main(int argc, char *argv[])\n"
           "{\n"
           "    QApplication app(argc, argv);\n"
           "    const int failed = run(segmentRows) + run(meterRows);\n"
           "    const size_t rows = std::size(segmentRows) + std::size(meterRows);\n"
           "    std::printf(\"%zu snippet rows, %d failed\\n\", rows, failed);\n"
           "    return failed == 0 ? 0 : 1;\n"
           "}\n";
    // Flushing moves the stream's buffered output into text before that text is encoded.
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // A failed open or a short write counts as a failure and exits with 1, apart from the 2 used
    // for wrong arguments.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) != text.toUtf8().size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
