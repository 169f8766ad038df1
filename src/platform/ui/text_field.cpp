/*
 * Edits one line of text at its end. Typed characters pass through insertText(), and changes of
 * text or style end in changed(), which recolours the label and lays it out again. Focus is kept
 * in two places: editing_ says this field has begun editing, TextInput says who holds the
 * keyboard, and isEditing() needs both to agree. Editing ends through stopEditing(), which clears
 * the flag, gives up the keyboard, hides the caret and reports the end if asked to. text_ holds
 * the real characters even for a password; bullets are made only for showing.
 */
#include "platform/ui/text_field.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/input/touch.h"
#include "platform/render/nine_slice_sprite.h"
#include "platform/render/render_context.h"
#include "platform/text/font_cache.h"
#include "platform/text/label.h"

namespace fen {

namespace {

constexpr float kBlinkInterval = 0.5f;
const char* const kMaskBullet = "\u2022";

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == 0xA0;
}

bool isControl(char32_t cp) {
    // The C0 controls, DEL and the C1 controls.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

bool isDigit(char32_t cp) {
    return cp >= '0' && cp <= '9';
}

// Upper case for the Latin letters our players type; others are left as they are.
char32_t upper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // These letters sit 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the division sign
    // and has no capital.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    // The capital of this letter lies outside Latin-1, so no fixed distance reaches it.
    if (cp == 0xFF) return 0x178;
    // Clearing the low bit turns an odd code point into the even one before it, 0x101 into 0x100,
    // and leaves even ones alone.
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return cp & ~char32_t{1};
    // In these ranges the capitals are the odd code points, so an even one steps back by one:
    // 0x13A becomes 0x139.
    if (((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) && cp % 2 == 0)
        return cp - 1;
    return cp;
}

// The blinking bar where the next character goes.
class Caret : public Node {
  public:
    void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) override {
        const Color3 c = color();
        ctx.fillRect(world, {0, 0, contentSize().width, contentSize().height},
                     {c.r, c.g, c.b, displayedOpacity});
    }
};

}  // namespace

// The starting font size is 60% of the height but at least 8: a height of 40 gives 24, a height of
// 10 gives 8 rather than 6.
TextField::TextField(Size size, const std::string& background)
    : backgroundPath_(background), fontSize_(std::max(8.0f, size.height * 0.6f)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    if (!background.empty()) {
        // Corners keep their size however wide the field is.
        background_ = NineSliceSprite::create(background, {}, size);
        background_->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(background_, -1);
    }
    label_ = Label::create("", font_, fontSize_);
    label_->setAnchorPoint({0.0f, 0.5f});
    label_->setPosition(kPadding, size.height * 0.5f);
    addChild(label_, 0);
    caret_ = Node::make<Caret>();
    caret_->setAnchorPoint({0.0f, 0.5f});
    caret_->setVisible(false);
    addChild(caret_, 1);
    // Comes last because it uses both label_ and caret_.
    changed();
}

TextField::~TextField() {
    // attach() was given a bare pointer to this field, so it must be withdrawn before the object
    // is gone. No callback runs here.
    TextInput::instance().detach(this);
}

std::shared_ptr<TextField> TextField::create(Size size, const std::string& background) {
    return Node::make<TextField>(size, background);
}

// --- text ----------------------------------------------------------------------------------

void TextField::setText(std::string_view text) {
    // Cutting the decoded code points never splits a character: with a limit of 3, "naïve" becomes
    // "naï". The input mode, the capitals flag and the glyph check apply to typing only, not to
    // text set here.
    auto cps = utf8::decode(text);
    if (maxLength_ > 0 && cps.size() > static_cast<size_t>(maxLength_))
        cps.resize(static_cast<size_t>(maxLength_));
    text_ = utf8::encode(cps);
    changed();
}

std::string TextField::shownText() const {
    if (flag_ != InputFlag::Password) return text_;
    std::string masked;
    for (size_t n = utf8::length(text_); n > 0; --n) masked += kMaskBullet;
    return masked;
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    changed();
}

void TextField::setPlaceholderColor(Color3 c) {
    placeholderColor_ = c;
    changed();
}

void TextField::setFont(const std::string& font, float size) {
    font_ = font;
    fontSize_ = size;
    label_->setFontName(font);
    label_->setFontSize(size);
    changed();
}

void TextField::setFontColor(Color3 c) {
    fontColor_ = c;
    changed();
}

void TextField::setMaxLength(int characters) {
    maxLength_ = characters;
    // Runs the present text through the cut again, so a lower limit shortens it at once.
    setText(text_);
}

void TextField::setInputFlag(InputFlag flag) {
    flag_ = flag;
    changed();
}

void TextField::setEnabled(bool on) {
    enabled_ = on;
    if (!on) endEditing();
}

void TextField::setTouchPriority(int priority) {
    auto& d = runtime().touchDispatcher();
    const bool registered = d.has(this);
    // A registered field is taken out and added again to carry the new priority. One that is not
    // registered only remembers the number, and onEnter() uses it.
    if (registered) d.remove(this);
    priority_ = priority;
    if (registered) d.add(this, priority_, true);
}

bool TextField::accepts(char32_t cp, bool hasPoint) const {
    // Control characters are settled before the mode is looked at; a line break passes only in
    // mode Any.
    if (isControl(cp)) return cp == '\n' && mode_ == InputMode::Any;
    switch (mode_) {
        case InputMode::Numeric:
            return isDigit(cp);
        case InputMode::Decimal:
            // One decimal point at most: typing "1.5.2" leaves "1.52".
            return isDigit(cp) || (cp == '.' && !hasPoint);
        case InputMode::PhoneNumber:
            return isDigit(cp) ||
                   std::u32string_view(U"+*#()-. ").find(cp) != std::u32string_view::npos;
        case InputMode::EmailAddress:
        case InputMode::Url:
            return !isSpace(cp);
        case InputMode::Any:
        case InputMode::SingleLine:
            return true;
    }
    return true;
}

bool TextField::drawable(char32_t cp) const {
    if (!onlyDrawable_ || flag_ == InputFlag::Password) return true;  // bullets are drawable
    TTF_Font* f = FontCache::shared().font(font_, static_cast<int>(std::lround(fontSize_)));
    // Without any font nothing can be told apart, and refusing every key would be worse.
    return !f || TTF_GlyphIsProvided32(f, cp) != 0;
}

// Picks the form in which a typed character is stored, judging by the text in front of it.
char32_t TextField::styled(char32_t cp, const std::u32string& before) const {
    switch (flag_) {
        case InputFlag::InitialCapsAllCharacters:
            return upper(cp);
        case InputFlag::InitialCapsWord:
            return before.empty() || isSpace(before.back()) ? upper(cp) : cp;
        case InputFlag::InitialCapsSentence: {
            // Looks back over the spaces to the last real character. A capital needs both a
            // sentence mark and a gap after it: in "Hi. a" the letter is raised, in "3.a" it is
            // not. Empty or blank text also starts a sentence.
            auto it = std::find_if_not(before.rbegin(), before.rend(), isSpace);
            if (it == before.rend()) return upper(cp);
            const bool afterGap = it != before.rbegin();
            return afterGap && (*it == '.' || *it == '!' || *it == '?') ? upper(cp) : cp;
        }
        default:
            return cp;
    }
}

void TextField::insertText(std::string_view typed) {
    const auto current = utf8::decode(text_);
    std::u32string text(current.begin(), current.end());
    const size_t limit = maxLength_ > 0 ? static_cast<size_t>(maxLength_) : SIZE_MAX;
    bool any = false;
    // The text grows inside the loop, so each character is judged against those accepted just
    // before it, even when several arrive in one call. A refused character is skipped and the rest
    // still get their turn.
    for (char32_t cp : utf8::decode(typed)) {
        if (text.size() >= limit) break;
        if (!accepts(cp, text.find(U'.') != std::u32string::npos)) continue;
        const char32_t shown = styled(cp, text);
        // The glyph test is made on the styled form, because that is what gets stored and drawn.
        if (!drawable(shown)) continue;
        text.push_back(shown);
        any = true;
    }
    // If nothing was accepted, the text is unchanged and no callback runs.
    if (!any) return;
    text_ = utf8::encode({text.begin(), text.end()});
    changed();
    if (events_.textChanged) events_.textChanged(*this);
}

void TextField::deleteBackward() {
    if (!utf8::popBack(text_)) return;
    changed();
    if (events_.textChanged) events_.textChanged(*this);
}

void TextField::confirm() {
    if (!isEditing()) return;
    // A callback may drop the last outside reference to the field; this one keeps it alive until
    // the end. The order is fixed: editingEnded comes before returned.
    auto keep = self();
    stopEditing(true);
    if (events_.returned) events_.returned(*this);
}

// --- focus ---------------------------------------------------------------------------------

bool TextField::isEditing() const {
    return editing_ && TextInput::instance().focused() == this;
}

void TextField::beginEditing() {
    if (!enabled_ || isEditing()) return;
    auto keep = self();
    // The keyboard serves one field: the one that had it stops editing first.
    if (auto* other = dynamic_cast<TextField*>(TextInput::instance().focused()))
        other->endEditing();
    // Set only after the other field has stopped, so its editingEnded is reported before
    // editingBegan here.
    editing_ = true;
    TextInput::instance().attach(this);
    caret_->setVisible(true);
    // The caret is already visible, so the first switch after half a second hides it.
    // stopEditing() removes this timer by the same name.
    schedule(
        "caret", [this](float) { caret_->setVisible(!caret_->isVisible()); }, kBlinkInterval);
    if (events_.editingBegan) events_.editingBegan(*this);
}

void TextField::endEditing() {
    stopEditing(true);
}

void TextField::stopEditing(bool notify) {
    if (!editing_) return;
    // Cleared before the callback, so a nested endEditing() returns at the check above and the end
    // is reported once.
    editing_ = false;
    TextInput::instance().detach(this);
    caret_->setVisible(false);
    unschedule("caret");
    if (notify && events_.editingEnded) events_.editingEnded(*this);
}

// --- touches and lifecycle ------------------------------------------------------------------

bool TextField::hits(Vec2 world) const {
    const Size s = contentSize();
    // The touch is brought into the field's own space, where its box starts at 0, 0 whatever the
    // anchor.
    return Rect{0, 0, s.width, s.height}.contains(convertToNodeSpace(world));
}

bool TextField::onTouchBegan(const Touch& t) {
    const bool inside = enabled_ && isVisibleInTree() && hits(t.location);
    // Seeing a touch elsewhere is how a field learns that the player has moved on.
    if (!inside) {
        if (isEditing()) endEditing();
        return false;
    }
    return true;
}

void TextField::onTouchEnded(const Touch& t) {
    // Everything is tested again on release: a finger that slid off, or a field disabled or hidden
    // meanwhile, takes no focus.
    if (enabled_ && isVisibleInTree() && hits(t.location)) beginEditing();
}

void TextField::onEnter() {
    Node::onEnter();
    runtime().touchDispatcher().add(this, priority_, true);
}

void TextField::onExit() {
    // The screen is going away; nobody is left to hear about it.
    stopEditing(false);
    runtime().touchDispatcher().remove(this);
    Node::onExit();
}

// --- drawing -------------------------------------------------------------------------------

// Laid out at once, not at the next draw: a headless run draws only for screenshots, and
// its scripts read the shown text and placeholder off the label.
void TextField::changed() {
    const bool empty = text_.empty();
    label_->setColor(empty ? placeholderColor_ : fontColor_);
    caret_->setColor(fontColor_);
    caret_->setContentSize({2.0f, fontSize_});
    // Follows the caret's resizing, because the layout subtracts the caret's width.
    layoutText();
}

void TextField::layoutText() {
    const Size box = contentSize();
    caret_->setPosition(kPadding, box.height * 0.5f);
    if (text_.empty()) {
        label_->setString(placeholder_);
        return;
    }
    // A long text shows its end, where the typing happens.
    const float room = box.width - 2.0f * kPadding - caret_->contentSize().width;
    auto cps = utf8::decode(shownText());
    size_t first = 0;
    label_->setString(utf8::encode(cps));
    // Drops characters from the front, measuring again each time, until the rest fits. The last
    // character stays even if it alone is too wide. Only the label is shortened; text_ is
    // untouched.
    while (first + 1 < cps.size() && label_->contentSizeNow().width > room) {
        ++first;
        label_->setString(
            utf8::encode({cps.begin() + static_cast<std::ptrdiff_t>(first), cps.end()}));
    }
    caret_->setPosition(kPadding + label_->contentSizeNow().width + 1.0f, box.height * 0.5f);
}

void TextField::visit(RenderContext& ctx, const Affine& parentWorld, uint8_t inheritedOpacity) {
    // A lost keyboard is noticed on this pass, so editingEnded can be called from within drawing.
    if (editing_ && !isEditing()) stopEditing(true);  // another client took the keyboard
    Node::visit(ctx, parentWorld, inheritedOpacity);
}

void TextField::inspect(NodeInfo& info) const {
    info.kind = "field";
    info.picture = backgroundPath_;
    // Reports the shown form, so a password appears here as bullets.
    info.text = shownText();
    info.hasEnabled = true;
    info.enabled = enabled_;
}

}  // namespace fen
