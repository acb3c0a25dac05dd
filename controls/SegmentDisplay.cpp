#include "controls/SegmentDisplay.h"

#include "controls/segmentdisplay/DoubleDotModuleType.h"
#include "controls/segmentdisplay/ModuleImageCache.h"
#include "controls/segmentdisplay/ModuleTypes.h"
#include "controls/segmentdisplay/SegmentDisplayAccessible.h"
#include "controls/segmentdisplay/SegmentLayout.h"
#include "controls/segmentdisplay/SevenSegmentDotModuleType.h"
#include "controls/segmentdisplay/SevenSegmentModuleType.h"
#include "core/EnumValue.h"
#include "core/Rounding.h"

#include <QMetaMethod>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

// Layout coordinates are kept within this distance of the origin, so that
// no input can overflow the integer arithmetic of the layout or of Qt.
// Nothing this far out can be seen.
constexpr qint64 kFar = qint64(1) << 29;

int clampFar(qint64 v)
{
    return int(std::clamp(v, -kFar, kFar));
}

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

// The part of `rect` that `clip` lets through; empty when either is empty
// (QRect's own intersection would turn a rectangle of negative size around).
QRect visiblePart(const QRect &rect, const QRect &clip)
{
    if (rect.isEmpty() || clip.isEmpty())
        return QRect();
    return QRect(QPoint(std::max(rect.left(), clip.left()), std::max(rect.top(), clip.top())),
                 QPoint(std::min(rect.right(), clip.right()), std::min(rect.bottom(), clip.bottom())));
}

// Which modules need not be drawn because modules drawn after them (those
// to their left in the list) paint over all of what can be seen of them. All
// modules share their rows, so what a module covers is a run of columns.
std::vector<bool> coveredModules(const QList<TModule> &modules, const QRect &clip)
{
    std::vector<bool> covered(size_t(modules.size()), false);
    std::map<int, int> painted; // disjoint runs of columns [first, end)
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const QRect visible = visiblePart(modules[i].Rect, clip);
        if (visible.isEmpty())
            continue;
        const int left = visible.x();
        const int right = visible.x() + visible.width();
        auto next = painted.upper_bound(left);
        if (next != painted.begin() && std::prev(next)->second >= right) {
            covered[size_t(i)] = true;
            continue;
        }
        // A drawn module paints its whole area; a spacer paints nothing.
        if (!modules[i].ModuleType->IsOpaque())
            continue;
        int first = left;
        int end = right;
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

// The device pixel ratio of what the painter really paints on. Under
// QWidget::render (and grab) the painter is redirected: its device() is the
// widget, whose ratio is the screen's, while the pixels land in the target
// image, which may have another ratio.
qreal targetPixelRatio(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    return dpr > 0 ? dpr : 1.0;
}

} // namespace

TSegmentDisplay::TSegmentDisplay(QWidget *parent) : TGraphicControl(parent)
{
    TSegmentDisplayAccessible::InstallFactory();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    m_design = new TDesign(this);
    m_alignment = taRightJustify;
    resize(124, 48);
    m_padding = 4;
    m_gapRatio = 0.0f;
    connect(m_design, &TDesign::OnChanged, this, &TSegmentDisplay::designChanged);

    auto dotDigit = std::make_unique<T7SegDotModuleType>(m_design);
    auto digit = std::make_unique<T7SegModuleType>(m_design);
    dotDigit->SetDisplay(this);
    digit->SetDisplay(this);
    m_moduleTypes.push_back(std::move(dotDigit));
    m_moduleTypes.push_back(std::move(digit));
    m_moduleTypes.push_back(std::make_unique<TDoubleDotModuleType>(m_design));
    m_moduleTypes.push_back(std::make_unique<TSpacerModuleType>(m_design));
    m_imageCache = std::make_unique<TModuleImageCache>();
    m_layout = std::make_unique<TSegmentLayout>();
    for (size_t k = 0; k < m_moduleTypes.size(); ++k)
        if (auto *type = dynamic_cast<TBitmapModuleType *>(m_moduleTypes[k].get()))
            type->SetImageCache(m_imageCache.get(), int(k));

    SetModules(QStringLiteral("8.8.8.8."));
    m_text = QByteArray(4, ' ');
}

TSegmentDisplay::~TSegmentDisplay()
{
    m_moduleKinds.clear();
    m_moduleTypes.clear();
    m_imageCache.reset();
    delete m_design;
    m_design = nullptr;
}

QString TSegmentDisplay::Modules() const
{
    QString codes;
    for (int kind : m_moduleKinds)
        codes += m_moduleTypes[size_t(kind)]->GetModuleCode();
    return codes;
}

void TSegmentDisplay::SetAlignment(TAlignment value)
{
    if (value == m_alignment || !DisplayControls::IsEnumValue(value))
        return;
    m_alignment = value;
    settingsChanged();
    Changed();
}

void TSegmentDisplay::SetText(const QByteArray &value)
{
    if (value == m_text)
        return;
    m_text = value;
    Changed();
}

void TSegmentDisplay::SetModules(const QString &value)
{
    if (value == Modules())
        return;
    m_moduleKinds.clear();
    qsizetype pos = 0;
    while (pos < value.size()) {
        int match = -1;
        for (size_t kind = 0; kind < m_moduleTypes.size(); ++kind) {
            if (codeAt(value, pos, m_moduleTypes[kind]->GetModuleCode())) {
                match = int(kind);
                break;
            }
        }
        if (match >= 0) {
            m_moduleKinds.append(match);
            pos += m_moduleTypes[size_t(match)]->GetModuleCode().size();
        } else {
            ++pos; // no module has this code: skip the character
        }
    }
    settingsChanged();
    updateGeometry();
    Changed();
}

void TSegmentDisplay::SetDesign(const TDesign *design)
{
    if (!design || m_design->IsEqual(*design))
        return;
    m_design->Assign(design); // the design's own notice
    settingsChanged();
    Changed();
}

void TSegmentDisplay::SetPadding(int value)
{
    if (value == m_padding)
        return;
    m_padding = value;
    settingsChanged();
    updateGeometry();
    Changed();
}

void TSegmentDisplay::SetGapRatio(float value)
{
    if (value == m_gapRatio)
        return;
    m_gapRatio = value;
    settingsChanged();
    updateGeometry();
    Changed();
}

void TSegmentDisplay::settingsChanged()
{
    ++m_version;
}

void TSegmentDisplay::Changed()
{
    TSegmentDisplayAccessible::DisplayChanged(this);
    emit OnChanged(this);
    update();
}

void TSegmentDisplay::designChanged()
{
    settingsChanged();
    updateGeometry();
    Changed();
}

TSegmentLayout TSegmentDisplay::measure(int moduleHeight) const
{
    TSegmentLayout layout;
    layout.ModuleHeight = moduleHeight;
    layout.Gap = clampFar(DisplayControls::Round(float(moduleHeight) * m_gapRatio));
    // Every registered type is measured, used or not; all modules of a type
    // are equally wide.
    for (const auto &type : m_moduleTypes)
        layout.TypeWidths.append(clampFar(type->CalcWidth(moduleHeight)));
    for (int kind : m_moduleKinds)
        layout.Width += layout.TypeWidths[kind];
    if (!m_moduleKinds.isEmpty())
        layout.Width += qint64(m_moduleKinds.size() - 1) * layout.Gap;
    return layout;
}

TSegmentLayout TSegmentDisplay::Arrange(const QRect &rect) const
{
    const qint64 rectLeft = rect.x();
    const qint64 rectRight = rectLeft + rect.width();
    const qint64 rectTop = rect.y();
    const qint64 rectBottom = rectTop + rect.height();
    TSegmentLayout layout = measure(clampFar(rectBottom - rectTop - 2 * qint64(m_padding)));

    qint64 x;
    switch (m_alignment) {
    case taLeftJustify:
        x = rectLeft + m_padding;
        break;
    case taCenter:
        x = (rectLeft + rectRight - layout.Width) / 2;
        break;
    case taRightJustify:
    default:
        x = rectRight - layout.Width - m_padding;
        break;
    }
    const int top = clampFar(rectTop + m_padding);
    const int bottom = clampFar(rectBottom - m_padding);
    // Filled in place: a display may have a great many modules.
    layout.Modules.resize(m_moduleKinds.size());
    TModule *module = layout.Modules.data();
    for (int kind : m_moduleKinds) {
        const int width = layout.TypeWidths[kind];
        module->ModuleType = m_moduleTypes[size_t(kind)].get();
        module->Rect = QRect(QPoint(clampFar(x), top), QPoint(clampFar(x + width) - 1, bottom - 1));
        ++module;
        x += width + qint64(layout.Gap);
    }
    return layout;
}

void TSegmentDisplay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The layout, and the module types' drawing sizes, are made again only
    // after a change of the size or the settings.
    if (m_layoutVersion != m_version || m_layoutRect != rect()) {
        *m_layout = Arrange(rect());
        for (size_t k = 0; k < m_moduleTypes.size(); ++k)
            m_moduleTypes[k]->SetSize(QSize(m_layout->TypeWidths[qsizetype(k)], m_layout->ModuleHeight));
        m_layoutRect = rect();
        m_layoutVersion = m_version;
    }
    // A copy, which shares the modules: a handler of OnDrawSegments may
    // change the settings, and the next paint makes a new layout.
    const TSegmentLayout layout = *m_layout;
    drawModules(painter, layout, event->rect() & rect());
}

void TSegmentDisplay::drawModules(QPainter &painter, const TSegmentLayout &layout, const QRect &clip)
{
    // Handlers of OnDrawSegments may change the text or the modules while we
    // paint; work on this paint's values (the layout's own, and the text,
    // which is shared, not copied).
    const QList<TModule> &modules = layout.Modules;
    const QByteArray text = m_text;
    const quint64 version = m_version;
    const qreal dpr = targetPixelRatio(painter);
    m_imageCache->BeginPaint(TModuleImageContext::Of(*m_design, layout.ModuleHeight, layout.TypeWidths.constData(),
                                                     layout.TypeWidths.size(), dpr));

    // Where the cache keeps a canvas of the whole display, the modules are
    // painted onto it, and only those that show something new; the canvas
    // is then copied. Otherwise they are painted directly, and only what the
    // clip lets through: a paint of a small part does not begin a canvas.
    bool fresh = false;
    QImage *canvas = m_imageCache->Canvas(size(), dpr, modules, clip == rect(), fresh);
    const TGraphicsColor background = m_design->BackgroundColor();
    if (canvas && fresh)
        canvas->fill(DisplayControls::ColorToOpaquePixel(background));
    else if (!canvas && !rect().isEmpty())
        painter.fillRect(rect(), DisplayControls::ColorToQColor(background));
    // A module that is painted over entirely is not drawn, but it still takes
    // its characters, and OnDrawSegments is still asked for its "?".
    const std::vector<bool> covered = canvas ? std::vector<bool>() : coveredModules(modules, clip);
    // Once a module is painted onto the canvas over neighbours it overlaps,
    // those to its left, painted after it, are painted again as well; so is
    // everything after a change of the settings in the middle of the paint.
    bool paintAll = false;

    // The text is right-aligned on the modules: the last character goes to
    // the last module, and each module takes one character, or two when its
    // type asks for the character to the left as well.
    qsizetype index = text.size();
    auto setSymbolIndex = [this](qsizetype i) {
        m_symbolIndex = int(std::min<qsizetype>(i, std::numeric_limits<int>::max()));
    };
    for (qsizetype i = modules.size() - 1; i >= 0; --i) {
        TModuleType *type = modules[i].ModuleType;
        const QRect &rect = modules[i].Rect;
        const QRect visible = canvas ? visiblePart(rect, this->rect())
            : covered[size_t(i)]     ? QRect()
                                     : visiblePart(rect, clip);
        type->SetVisibleArea(rect, visible, dpr);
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
        if (!canvas) {
            type->PaintTo(painter, rect);
            continue;
        }
        paintAll = paintAll || m_version != version;
        if (paintAll || !m_imageCache->CanvasShows(i, type->Face())) {
            type->PaintOnto(*canvas, rect);
            m_imageCache->CanvasPainted(i, type->Face());
            paintAll = paintAll || layout.Gap < 0;
        } else {
            type->Unchanged();
        }
    }
    m_symbolIndex = 0;
    if (!canvas)
        return;
    // What a handler changed in the middle of the paint is on the canvas in
    // part only.
    if (m_version != version)
        m_imageCache->ForgetCanvas();
    if (clip == rect()) {
        painter.drawImage(QPointF(0, 0), *canvas);
    } else if (!clip.isEmpty()) {
        const QPainter::CompositionMode mode = painter.compositionMode();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(clip), *canvas,
                          QRectF(clip.x() * dpr, clip.y() * dpr, clip.width() * dpr, clip.height() * dpr));
        painter.setCompositionMode(mode);
    }
}

bool TSegmentDisplay::queryDrawSegments(TSegments &segments)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&TSegmentDisplay::OnDrawSegments);
    if (!isSignalConnected(signal))
        return false;
    segments = TSegments();
    emit OnDrawSegments(this, m_symbolIndex, segments);
    m_imageCache->CheckDesign(*m_design);
    return true;
}

QSize TSegmentDisplay::sizeForModuleHeight(int moduleHeight) const
{
    // A negative padding lets the modules reach beyond the edges, as it does
    // at any size; the control keeps at least one pixel.
    const qint64 padding = m_padding;
    const qint64 height = std::clamp<qint64>(moduleHeight + 2 * padding, 1, QWIDGETSIZE_MAX);
    const qint64 width = measure(clampFar(height - 2 * padding)).Width + 2 * padding;
    return QSize(int(std::clamp<qint64>(width, 1, QWIDGETSIZE_MAX)), int(height));
}

QSize TSegmentDisplay::sizeHint() const
{
    // A new display's modules (48 pixels less the padding), or two lines of
    // a large font, so that the digits are never smaller than its text.
    return sizeForModuleHeight(std::max(40, 2 * fontMetrics().height()));
}

QSize TSegmentDisplay::minimumSizeHint() const
{
    return sizeForModuleHeight(fontMetrics().height());
}
