#include "controls/SegmentDisplay.h"

#include "core/Rounding.h"

#include <QMetaMethod>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

// Layout coordinates are kept within this distance of the origin, so that
// no input can overflow the integer arithmetic of the layout or of Qt.
// Nothing this far out can be seen.
constexpr qint64 kFar = qint64(1) << 29;

int clampFar(qint64 v) { return int(std::clamp(v, -kFar, kFar)); }

char asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? char(u - u'A' + 'a') : u < 128 ? char(u) : '\0';
}

// True when `code` stands at `pos` of `text`, ignoring the case of ASCII letters.
bool codeAt(const QString &text, qsizetype pos, const QString &code)
{
    if (code.isEmpty() || pos + code.size() > text.size())
        return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char a = asciiLower(text[pos + i]);
        if (a == '\0' || a != asciiLower(code[i]))
            return false;
    }
    return true;
}

TRect intersected(const TRect &a, const TRect &b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// Which modules need not be drawn because modules drawn after them (those
// to their left in the list) paint over all of what can be seen of them. All
// modules share their rows, so what a module covers is a run of columns.
std::vector<bool> coveredModules(const QList<TModule> &modules, const TRect &clip)
{
    std::vector<bool> covered(size_t(modules.size()), false);
    std::map<int, int> painted; // disjoint runs of columns [first, end)
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const TRect visible = intersected(modules[i].Rect, clip);
        if (visible.IsEmpty())
            continue;
        auto next = painted.upper_bound(visible.Left);
        if (next != painted.begin() && std::prev(next)->second >= visible.Right) {
            covered[size_t(i)] = true;
            continue;
        }
        // Only a bitmap module paints its whole area; a spacer paints nothing.
        if (!dynamic_cast<const TBitmapModuleType *>(modules[i].ModuleType))
            continue;
        int first = visible.Left;
        int end = visible.Right;
        if (next != painted.begin() && std::prev(next)->second >= first)
            --next;
        while (next != painted.end() && next->first <= end) {
            first = std::min(first, next->first);
            end = std::max(end, next->second);
            next = painted.erase(next);
        }
        painted.emplace(first, end);
    }
    return covered;
}

} // namespace

TSegmentDisplay::TSegmentDisplay(QWidget *parent) : TGraphicControl(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_design = new TDesign(this);
    m_alignment = taRightJustify;
    resize(124, 48);
    m_padding = 4;
    m_gapRatio = 0.0f;
    m_design->AttachObserver(this);

    auto dotDigit = std::make_unique<T7SegDotModuleType>(m_design);
    auto digit = std::make_unique<T7SegModuleType>(m_design);
    dotDigit->SetDisplay(this);
    digit->SetDisplay(this);
    m_moduleTypes.push_back(std::move(dotDigit));
    m_moduleTypes.push_back(std::move(digit));
    m_moduleTypes.push_back(std::make_unique<TDoubleDotModuleType>(m_design));
    m_moduleTypes.push_back(std::make_unique<TSpacerModuleType>(m_design));

    SetModules(QStringLiteral("8.8.8.8."));
    m_text = QByteArray(4, ' ');
}

TSegmentDisplay::~TSegmentDisplay()
{
    m_moduleList.clear();
    m_moduleTypes.clear();
    delete m_design;
    m_design = nullptr;
}

QString TSegmentDisplay::Modules() const
{
    QString codes;
    for (const TModule &m : m_moduleList)
        codes += m.ModuleType->GetModuleCode();
    return codes;
}

void TSegmentDisplay::SetAlignment(TAlignment AValue)
{
    if (AValue == m_alignment || !DisplayControls::IsEnumValue(AValue))
        return;
    m_alignment = AValue;
    Changed();
}

void TSegmentDisplay::SetText(const QByteArray &AValue)
{
    if (AValue == m_text)
        return;
    m_text = AValue;
    Changed();
}

void TSegmentDisplay::SetModules(const QString &AValue)
{
    if (AValue == Modules())
        return;
    m_moduleList.clear();
    qsizetype pos = 0;
    while (pos < AValue.size()) {
        TModuleType *match = nullptr;
        for (const auto &type : m_moduleTypes) {
            if (codeAt(AValue, pos, type->GetModuleCode())) {
                match = type.get();
                break;
            }
        }
        if (match) {
            m_moduleList.append(TModule{match, {}});
            pos += match->GetModuleCode().size();
        } else {
            ++pos; // no module has this code: skip the character
        }
    }
    updateGeometry();
    Changed();
}

void TSegmentDisplay::SetDesign(const TDesign *ADesign)
{
    if (!ADesign || m_design->IsEqual(*ADesign))
        return;
    m_design->Assign(ADesign);
    Changed();
}

void TSegmentDisplay::SetPadding(int AValue)
{
    if (AValue == m_padding)
        return;
    m_padding = AValue;
    updateGeometry();
    Changed();
}

void TSegmentDisplay::SetGapRatio(float AValue)
{
    if (AValue == m_gapRatio)
        return;
    m_gapRatio = AValue;
    updateGeometry();
    Changed();
}

void TSegmentDisplay::Changed()
{
    emit OnChanged(this);
    Invalidate();
}

void TSegmentDisplay::ObservedChanged(QObject *, TObservedOperation Operation, void *)
{
    if (Operation != TObservedOperation::ooChange)
        return;
    updateGeometry();
    Changed();
}

qint64 TSegmentDisplay::measure(int moduleHeight, int gap, bool setSizes)
{
    // Every registered type is measured, used or not; all modules of a type
    // are equally wide.
    QVarLengthArray<std::pair<const TModuleType *, int>, 8> widths;
    for (const auto &type : m_moduleTypes) {
        const int width = clampFar(type->CalcWidth(moduleHeight));
        if (setSizes)
            type->SetSize({width, moduleHeight});
        widths.append({type.get(), width});
    }
    qint64 total = 0;
    for (const TModule &m : m_moduleList) {
        for (const auto &[type, width] : widths) {
            if (type == m.ModuleType) {
                total += width;
                break;
            }
        }
    }
    if (!m_moduleList.isEmpty())
        total += qint64(m_moduleList.size() - 1) * gap;
    return total;
}

void TSegmentDisplay::Arrange(TRect &ARect)
{
    const int height = clampFar(qint64(ARect.Bottom) - ARect.Top - 2 * qint64(m_padding));
    const int gap = clampFar(DisplayControls::Round(float(height) * m_gapRatio));
    const qint64 total = measure(height, gap, true);

    qint64 x;
    switch (m_alignment) {
    case taLeftJustify:
        x = qint64(ARect.Left) + m_padding;
        break;
    case taCenter:
        x = (qint64(ARect.Left) + ARect.Right - total) / 2;
        break;
    case taRightJustify:
    default:
        x = qint64(ARect.Right) - total - m_padding;
        break;
    }
    const int top = clampFar(qint64(ARect.Top) + m_padding);
    const int bottom = clampFar(qint64(ARect.Bottom) - m_padding);
    for (TModule &m : m_moduleList) {
        const int width = m.ModuleType->Size().cx;
        m.Rect = {clampFar(x), top, clampFar(x + width), bottom};
        x += width + qint64(gap);
    }
}

void TSegmentDisplay::Paint()
{
    TGraphicControl::Paint();
    TRect r = ClientRect();
    Arrange(r);
    drawModules();
}

void TSegmentDisplay::drawModules()
{
    TCanvas &canvas = *Canvas();
    canvas.Brush.Color = m_design->BackgroundColor();
    canvas.FillRect(ClientRect());

    // Handlers of OnDrawSegments may change the text or the modules while we
    // paint; work on this paint's values (both are shared, not copied).
    const QList<TModule> modules = m_moduleList;
    const QByteArray text = m_text;
    const TRect clip = intersected(canvas.ClipRect(), ClientRect());
    const qreal dpr = canvas.DevicePixelRatio();
    // A module that is painted over entirely is not drawn, but it still takes
    // its characters, and OnDrawSegments is still asked for its "?".
    const std::vector<bool> covered = coveredModules(modules, clip);

    // The text is right-aligned on the modules: the last character goes to
    // the last module, and each module takes one character, or two when its
    // type asks for the character to the left as well.
    qsizetype index = text.size();
    auto setSymbolIndex = [this](qsizetype i) {
        m_symbolIndex = int(std::min<qsizetype>(i, std::numeric_limits<int>::max()));
    };
    for (qsizetype i = modules.size() - 1; i >= 0; --i) {
        TModuleType *type = modules[i].ModuleType;
        const TRect &rect = modules[i].Rect;
        type->SetVisibleArea(rect, covered[size_t(i)] ? TRect{} : intersected(rect, clip), dpr);
        type->Clear();
        if (index > 0) {
            setSymbolIndex(index);
            bool wantsMore = type->DrawSymbol(text[index - 1]);
            while (wantsMore && index > 1) {
                --index;
                setSymbolIndex(index);
                wantsMore = type->DrawSymbol(text[index - 1]);
            }
            if (wantsMore) {
                // The text begins with the character that asked for more:
                // the module gets a space for it.
                m_symbolIndex = 0;
                type->DrawSymbol(' ');
            }
            --index;
        } else {
            m_symbolIndex = 0;
            type->DrawSymbol(' ');
        }
        type->PaintTo(canvas, rect);
    }
    m_symbolIndex = 0;
}

bool TSegmentDisplay::QueryDrawSegments(TSegments &Segments)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&TSegmentDisplay::OnDrawSegments);
    if (!isSignalConnected(signal))
        return false;
    Segments = TSegments();
    emit OnDrawSegments(this, m_symbolIndex, Segments);
    return true;
}

QSize TSegmentDisplay::sizeHint() const
{
    // Measuring rewrites the types' geometry, which every paint computes
    // afresh anyway; the sizes of their bitmaps stay as they are.
    auto *self = const_cast<TSegmentDisplay *>(this);
    const int h = height() > 0 ? height() : 48;
    const int moduleHeight = clampFar(qint64(h) - 2 * qint64(m_padding));
    const int gap = clampFar(DisplayControls::Round(float(moduleHeight) * m_gapRatio));
    const qint64 total = self->measure(moduleHeight, gap, false);
    return QSize(clampFar(std::max<qint64>(total + 2 * qint64(m_padding), 0)), h);
}
