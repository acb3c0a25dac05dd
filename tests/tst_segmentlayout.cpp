// Parsing the module codes, measuring the module types and laying the
// modules out on the display.

#include "tests/TestSegmentDisplay.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The kinds of the modules, one letter each: P point digit, D digit, C colon, S spacer.
QString kinds(const TestSegmentDisplay &display)
{
    // The point digit is tested before the plain digit, so a point digit gets P even if it would
    // also pass the digit cast; a type that no cast matches shows as ?.
    QString out;
    for (const TModule &m : display.ModuleList()) {
        if (dynamic_cast<T7SegDotModuleType *>(m.ModuleType))
            out += u'P';
        else if (dynamic_cast<T7SegModuleType *>(m.ModuleType))
            out += u'D';
        else if (dynamic_cast<TDoubleDotModuleType *>(m.ModuleType))
            out += u'C';
        else if (dynamic_cast<TSpacerModuleType *>(m.ModuleType))
            out += u'S';
        else
            out += u'?';
    }
    return out;
}

// Lefts and rights of the modules after a layout of the client area.
QList<int> edges(const TestSegmentDisplay &display)
{
    // Two entries per module, left then right, from a fresh Arrange over the whole client area;
    // the right edge is exclusive, so modules that touch share a value (4, 33, 33, …).
    QList<int> out;
    for (const TModule &m : display.Arrange(display.rect()).Modules)
        out << m.Rect.left() << RightEdge(m.Rect);
    return out;
}

} // namespace

class tst_SegmentLayout : public QObject
{
    Q_OBJECT

private slots:
    void newDisplay();
    void parseModules_data();
    void parseModules();
    void settersFireOnlyOnChange();
    void moduleTypesInOrder();
    void layout_data();
    void layout();
    void modulesKeepWidthWhenTooWide();
    void sizeHintFitsModules();
};

void tst_SegmentLayout::newDisplay()
{
    // Default widget, used as the baseline that the setter test compares against.
    TestSegmentDisplay display;
    // 124 = 4 + 4 * 29 + 4: four point digits exactly fill the width between the paddings, so
    // right justification starts them at the padding.
    QCOMPARE(display.width(), 124);
    QCOMPARE(display.height(), 48);
    QCOMPARE(display.Alignment(), TSegmentDisplay::taRightJustify);
    QCOMPARE(display.Padding(), 4);
    QCOMPARE(display.GapRatio(), 0.0f);
    QCOMPARE(display.Modules(), QStringLiteral("8.8.8.8."));
    QCOMPARE(display.Text(), QByteArray("    "));
    QCOMPARE(kinds(display), QStringLiteral("PPPP"));
    // H = 40, each point digit 29 wide, no gap, four pixels from either edge.
    QCOMPARE(edges(display), QList<int>({4, 33, 33, 62, 62, 91, 91, 120}));
    for (const TModule &m : display.ModuleList()) {
        // Top is the padding and bottom is height minus padding, 48 - 4 = 44, so the module height
        // is 40.
        QCOMPARE(m.Rect.top(), 4);
        QCOMPARE(BottomEdge(m.Rect), 44);
    }
}

void tst_SegmentLayout::parseModules_data()
{
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QString>("kinds");

    // "8." gives P, "8" gives D, x is dropped, ":" gives C and "_" gives S; the read-back joins
    // only the recognised codes.
    QTest::newRow("all kinds, unknown skipped") << "8.8x:_"
                                                << "8.8:_"
                                                << "PDCS";
    // The two-character code is matched before "8", so "8." is one point digit, not a digit and a
    // stray point.
    QTest::newRow("point digit wins") << "8."
                                      << "8."
                                      << "P";
    QTest::newRow("two digits") << "88"
                                << "88"
                                << "DD";
    QTest::newRow("digit colon digit") << "8:8"
                                       << "8:8"
                                       << "DCD";
    QTest::newRow("blank skipped") << "8 8"
                                   << "88"
                                   << "DD";
    // A point on its own matches no code and is dropped like any unknown character.
    QTest::newRow("lone point skipped") << ".8"
                                        << "8"
                                        << "D";
    // The tail "88.888" splits as 8, 8., 8, 8, 8, which gives DPDDD after the two colons.
    QTest::newRow("clock") << "88:88:88.888"
                           << "88:88:88.888"
                           << "DDCDDCDPDDD";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // Neither letters, the blank nor 9 are codes, so nothing is kept and the read-back is empty.
    QTest::newRow("nothing known") << "xyz 9"
                                   << ""
                                   << "";
    // The accented character is dropped as a whole, leaving no partial bytes in the read-back.
    QTest::newRow("multi-byte characters") << QString::fromUtf8("8\u00e98") << "88"
                                           << "DD";
}

void tst_SegmentLayout::parseModules()
{
    QFETCH(QString, modules);
    QFETCH(QString, readBack);
    QFETCH(QString, kinds);

    TestSegmentDisplay display;
    display.SetModules(modules);
    QCOMPARE(display.Modules(), readBack);
    QCOMPARE(::kinds(display), kinds);
    // The Qt property must read back the same parsed string as the getter.
    QCOMPARE(display.property("Modules").toString(), readBack);
}

void tst_SegmentLayout::settersFireOnlyOnChange()
{
    TestSegmentDisplay display;
    QSignalSpy changed(&display, &TSegmentDisplay::OnChanged);

    // Each setter is called with the value the display already has, so none of these may emit.
    display.SetModules(QStringLiteral("8.8.8.8."));
    display.SetText("    ");
    display.SetAlignment(TSegmentDisplay::taRightJustify);
    display.SetPadding(4);
    display.SetGapRatio(0.0f);
    QCOMPARE(changed.count(), 0);

    // Six calls but five signals: the second SetText passes the same "12" through the QString
    // overload and is ignored. Negative padding and gap are kept as given.
    display.SetModules(QStringLiteral("88"));
    display.SetText("12");
    display.SetText(QStringLiteral("12"));
    display.SetAlignment(TSegmentDisplay::taCenter);
    display.SetPadding(-3);
    display.SetGapRatio(-0.5f);
    QCOMPARE(changed.count(), 5);
    QCOMPARE(display.Padding(), -3);
    QCOMPARE(display.GapRatio(), -0.5f);

    // A string that only reads back the same is parsed again.
    display.SetModules(QStringLiteral("8x8"));
    QCOMPARE(changed.count(), 6);

    // A NaN gap ratio always differs.
    display.SetGapRatio(std::numeric_limits<float>::quiet_NaN());
    display.SetGapRatio(std::numeric_limits<float>::quiet_NaN());
    // NaN never compares equal to itself, so both calls emit: 6 + 2 = 8.
    QCOMPARE(changed.count(), 8);

    // A null string clears the module list and counts as a change.
    display.SetModules(QString());
    QVERIFY(display.ModuleList().isEmpty());
    QCOMPARE(changed.count(), 9);
}

void tst_SegmentLayout::moduleTypesInOrder()
{
    TestSegmentDisplay display;
    QStringList codes;
    for (const auto &type : display.ModuleTypes())
        codes << type->GetModuleCode();
    // The longer "8." comes before "8", which is what makes the point digit win while parsing.
    QCOMPARE(codes, QStringList({"8.", "8", ":", "_"}));
    // Both digit types report this display as theirs.
    QCOMPARE(display.ModuleType<T7SegModuleType>(0)->Display(), &display);
    QCOMPARE(display.ModuleType<T7SegModuleType>(1)->Display(), &display);
}

void tst_SegmentLayout::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("modules");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("padding");
    QTest::addColumn<float>("gapRatio");
    QTest::addColumn<QList<int>>("edges");

    // H = 40, gap 0.25 * 40 = 10; point digit 29, spacer 22: a block 61 wide.
    QTest::newRow("centred, odd free width")
        << QSize(124, 48) << "8._" << int(TSegmentDisplay::taCenter) << 4 << 0.25f << QList<int>{31, 60, 70, 92};
    // Left: 4, +29 = 33, +10 gap = 43, +22 = 65.
    QTest::newRow("left") << QSize(124, 48) << "8._" << int(TSegmentDisplay::taLeftJustify) << 4 << 0.25f
                          << QList<int>{4, 33, 43, 65};
    // Right: 124 - 4 - 61 = 59, then 88, 98, 120. Centred: 124 - 8 - 61 = 55 free, and 4 + 55 / 2
    // = 31, so the odd pixel goes to the right.
    QTest::newRow("right") << QSize(124, 48) << "8._" << int(TSegmentDisplay::taRightJustify) << 4 << 0.25f
                           << QList<int>{59, 88, 98, 120};
    // Digit 28, colon 11 at H = 40.
    QTest::newRow("clock") << QSize(200, 48) << "88:88" << int(TSegmentDisplay::taLeftJustify) << 4 << 0.0f
                           << QList<int>{4, 32, 32, 60, 60, 71, 71, 99, 99, 127};
    // A negative gap makes the modules overlap.
    QTest::newRow("negative gap") << QSize(124, 48) << "88" << int(TSegmentDisplay::taLeftJustify) << 4 << -0.25f
                                  << QList<int>{4, 32, 22, 50};
    // Negative padding is used as it stands: H = 48 + 8 = 56, digit Round(31.1) + Round(8.1).
    QTest::newRow("negative padding") << QSize(124, 48) << "8" << int(TSegmentDisplay::taLeftJustify) << -4 << 0.0f
                                      << QList<int>{-4, 35};
    // Zero module height: a digit of width 0; the point still claims 3 pixels
    // (its drawing sizes never go below one pixel).
    QTest::newRow("no height") << QSize(124, 8) << "8.8" << int(TSegmentDisplay::taLeftJustify) << 4 << 0.0f
                               << QList<int>{4, 7, 7, 7};
    // No modules, no edges, whatever the alignment.
    QTest::newRow("no modules") << QSize(124, 48) << "" << int(TSegmentDisplay::taCenter) << 4 << 0.0f << QList<int>{};
}

void tst_SegmentLayout::layout()
{
    QFETCH(QSize, size);
    QFETCH(QString, modules);
    QFETCH(int, alignment);
    QFETCH(int, padding);
    QFETCH(float, gapRatio);
    QFETCH(QList<int>, edges);

    TestSegmentDisplay display;
    display.resize(size);
    display.SetModules(modules);
    // The data column is int, so it is cast back to the alignment enum.
    display.SetAlignment(TSegmentDisplay::TAlignment(alignment));
    display.SetPadding(padding);
    display.SetGapRatio(gapRatio);
    QCOMPARE(::edges(display), edges);
}

void tst_SegmentLayout::modulesKeepWidthWhenTooWide()
{
    TestSegmentDisplay display;
    // Eight digits of 28 need 224 pixels, but only 116 lie between the paddings.
    display.SetModules(QStringLiteral("88888888"));
    display.SetAlignment(TSegmentDisplay::taLeftJustify);
    const QList<int> e = edges(display);
    QCOMPARE(e.first(), 4);
    // Left justified, the run starts at the padding and the modules keep their full width instead
    // of being squeezed.
    QCOMPARE(e.last(), 4 + 8 * 28); // reaches past the right edge
    // The layout never resizes the widget to fit.
    QCOMPARE(display.width(), 124);
}

void tst_SegmentLayout::sizeHintFitsModules()
{
    TestSegmentDisplay display;
    // The hint is twice the padding plus the module widths, with the height left as is; the
    // defaults give 8 + 116 = 124.
    QCOMPARE(display.sizeHint(), QSize(124, 48));
    display.SetModules(QStringLiteral("88:88"));
    // Right justified on the real 124 width: 124 - 4 - 123 = -3, so the run starts past the left
    // edge.
    QCOMPARE(display.sizeHint(), QSize(8 + 4 * 28 + 11, 48));
    // Measuring does not disturb a later layout.
    QCOMPARE(edges(display).first(), 124 - 4 - (4 * 28 + 11));
}

// Builds the application and runs every private slot as a test.
QTEST_MAIN(tst_SegmentLayout)
#include "tst_segmentlayout.moc"
