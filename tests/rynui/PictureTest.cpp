// The picture a recording surface keeps: read back as XML with expat, so that what counts is
// the document's elements and attributes, not its spelling.

#include "rynui/controls/UI_ScrollView.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/pictor/ThemeDrawing.h"
#include "rynui/ui/UI_SubView.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rynui::pictor;
using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::geom::IntRect;

// One element of a parsed document.
struct Element
{
    std::string name;
    std::map<std::string, std::string> attributes;
    // Only the characters directly inside this element; those inside a child go to the child.
    std::string text;
    // Held by pointer so that an element keeps its address while the vector grows; the parser's
    // stack of open elements relies on that.
    std::vector<std::unique_ptr<Element>> children;

    // An attribute that is absent reads as "(none)", which tells it apart from one that is present
    // but empty.
    std::string operator[](const std::string& inAttribute) const
    {
        const auto found = attributes.find(inAttribute);
        return found != attributes.end() ? found->second : "(none)";
    }
    // The children of that name, in order.
    std::vector<const Element*> All(const std::string& inName) const
    {
        // The pointers are borrowed from this element and last as long as the parsed tree.
        std::vector<const Element*> found;
        for (const auto& child : children)
        {
            if (child->name == inName)
                found.push_back(child.get());
        }
        return found;
    }
    // The only child of that name; the test fails when there is not exactly one.
    const Element& One(const std::string& inName) const
    {
        const std::vector<const Element*> found = All(inName);
        EXPECT_EQ(found.size(), 1u) << "children named " << inName << " of " << name;
        // EXPECT_EQ notes the failure and goes on, so a reference is needed even when nothing was
        // found. The static empty element outlives the call, and chained look-ups on it read
        // "(none)".
        static const Element kNone;
        return found.empty() ? kNone : *found.front();
    }
};

// The document's root element; a document expat refuses fails the test.
std::unique_ptr<Element> Parse(const std::string& inDocument)
{
    // The tree under construction: root owns it, and open holds the elements whose end tag has not
    // come yet, the innermost last.
    struct State
    {
        std::unique_ptr<Element> root;
        std::vector<Element*> open;
    } state;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    // Expat's handlers are plain functions, so the lambdas can capture nothing and get the state
    // through this pointer.
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* inData, const XML_Char* inName, const XML_Char** inAttributes) {
            auto& parsing = *static_cast<State*>(inData);
            auto element = std::make_unique<Element>();
            element->name = inName;
            // Expat passes names and values in turn, ended by a null pointer: at[0] is a name,
            // at[1] its value.
            for (const XML_Char** at = inAttributes; *at != nullptr; at += 2)
                element->attributes[at[0]] = at[1];
            // Taken before the element is moved into the tree, since the unique_ptr is null
            // afterwards.
            Element* made = element.get();
            // With nothing open this is the document's root; otherwise it belongs to the innermost
            // open element.
            if (parsing.open.empty())
                parsing.root = std::move(element);
            else
                parsing.open.back()->children.push_back(std::move(element));
            parsing.open.push_back(made);
        },
        [](void* inData, const XML_Char*) { static_cast<State*>(inData)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* inData, const XML_Char* inText, int inLength) {
        // Expat may deliver one run of text in several pieces, without a terminating null, so each
        // piece is appended by its length.
        auto& parsing = *static_cast<State*>(inData);
        if (!parsing.open.empty())
            parsing.open.back()->text.append(inText, static_cast<std::size_t>(inLength));
    });
    // XML_TRUE marks the last piece of input, which makes expat refuse a document that ends too
    // early.
    const bool parsed =
        XML_Parse(parser, inDocument.data(), static_cast<int>(inDocument.size()), XML_TRUE) == XML_STATUS_OK;
    // The error and its position are read from the parser, so this must come before it is freed.
    EXPECT_TRUE(parsed) << XML_ErrorString(XML_GetErrorCode(parser)) << " at line "
                        << XML_GetCurrentLineNumber(parser) << " of\n"
                        << inDocument;
    XML_ParserFree(parser);
    // A refused document gives an empty element instead of a half-built tree. Callers can then
    // dereference the result without a null check, and their own expectations fail.
    return parsed && state.root != nullptr ? std::move(state.root) : std::make_unique<Element>();
}

// Collects six bits for each digit and gives out a byte as soon as eight are there. For "TWFu", T
// is 19 and W is 22: together 19 * 64 + 22 = 1238 in 12 bits, and 1238 >> 4 is 77, the letter M;
// four bits wait for the next digit. The text may hold only base64 digits and the closing '='.
std::string FromBase64(const std::string& inText)
{
    static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : inText)
    {
        // Padding ends the data; fewer than eight bits can be left, and they are dropped.
        if (digit == '=')
            break;
        bits = (bits << 6) | static_cast<std::uint32_t>(kDigits.find(digit));
        // Here count is the number of low bits not yet given out: 0, 2, 4 or 6 between digits.
        // Older bits stay above them and are masked off or shifted out.
        if ((count += 6) >= 8)
        {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return bytes;
}

// An image of the host's, with or without a PNG file.
class TestImage : public ImageInterface
{
public:
    // Size and file are independent, so a few bytes that are no real image are enough to test the
    // embedding.
    TestImage(std::int32_t inWidth, std::int32_t inHeight, std::string inFile)
        : mWidth(inWidth), mHeight(inHeight), mFile(std::move(inFile))
    {
    }
    std::int32_t GetWidth() const override { return mWidth; }
    std::int32_t GetHeight() const override { return mHeight; }
    std::string GetPNGData() const override { return mFile; }

private:
    std::int32_t mWidth;
    std::int32_t mHeight;
    std::string mFile;
};

TEST(Picture, EachDrawingCallBecomesAnElementWithItsGeometryAndPaint)
{
    RecordingSupplier supplier;
    Pictor pictor(IntRect(0, 0, 200, 100), &supplier, true);
    // Without a picture the document is an empty string, and all the checks below would fail for
    // that one reason.
    ASSERT_TRUE(pictor.KeepsPicture());

    pictor.FillRect(FloatRect(1, 2, 30, 40), ColorRGBA(1.0f, 0.0f, 0.0f, 0.5f));
    PathP shapes(supplier);
    shapes.AddRect(FloatRect(0, 0, 10, 20));
    const FloatPoint triangle[] = {FloatPoint(0, 0), FloatPoint(4, 0), FloatPoint(2, 3)};
    shapes.AddPolygon(triangle, 3);
    pictor.FillPath(shapes, BrushP(supplier, ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f)));
    PathP line(supplier);
    line.AddLine(FloatPoint(5, 6), FloatPoint(50, 60));
    pictor.StrokePath(line, PenP(supplier, ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f), 2.5f));
    // Holds the characters that XML must escape and one outside ASCII, which has to pass from
    // UTF-16 to UTF-8.
    const std::u16string text = u"a<b & \"c\" 'd' \u00e9";
    pictor.DrawText(text.data(), text.size(), FloatPoint(7, 8), FontP(supplier, u"Tahoma", 0, 11),
        BrushP(supplier, ColorRGBA(0.2f, 1.0f)));
    // Ten units of 0.6 × 10 wide do not fit in 40: shortened, with an ellipsis.
    pictor.DrawString(u"abcdefghij", FontP(supplier, u"Arial", 0, 10), BrushP(supplier, ColorRGBA(0.0f, 1.0f)), 3,
        20, 0, 3, 40);
    // The length is given because the bytes contain a null, at which a plain literal would end;
    // all ten must come back from the document.
    pictor.DrawImage(TestImage(3, 2, std::string("\x89PNG\r\n\x1a\n\0\xff", 10)), FloatPoint(9, 10), 0.5f);
    // With no file to embed, a rectangle without a fill is expected in the image's place, at the
    // image's own size.
    pictor.DrawImage(TestImage(4, 5, ""), FloatPoint(11, 12), 1.0f);
    rynui::DrawGradient(pictor, FloatRect(0, 50, 200, 20), ColorRGBA(1.0f, 1.0f), ColorRGBA(0.0f, 0.5f), 0.4f, 90);

    const auto svg = Parse(pictor.GetSVGDocument());
    EXPECT_EQ(svg->name, "svg");
    EXPECT_EQ((*svg)["xmlns"], "http://www.w3.org/2000/svg");
    EXPECT_EQ((*svg)["width"], "200");
    EXPECT_EQ((*svg)["height"], "100");
    EXPECT_EQ((*svg)["viewBox"], "0 0 200 100");

    const std::vector<const Element*> rects = svg->All("rect");
    ASSERT_EQ(rects.size(), 3u); // the fill, the image without data, the gradient's
    const Element& fill = *rects[0];
    // Joined into one string, so that a failure shows the whole rectangle.
    EXPECT_EQ(fill["x"] + "," + fill["y"] + "," + fill["width"] + "," + fill["height"], "1,2,30,40");
    EXPECT_EQ(fill["fill"], "rgb(255,0,0)");
    EXPECT_EQ(fill["fill-opacity"], "0.5");
    EXPECT_EQ((*rects[1])["fill"], "none");
    EXPECT_EQ((*rects[1])["width"] + "x" + (*rects[1])["height"], "4x5");

    const std::vector<const Element*> paths = svg->All("path");
    ASSERT_EQ(paths.size(), 2u);
    // Both shapes share one path element, each starting with its own M and closed by Z.
    EXPECT_EQ((*paths[0])["d"], "M0,0 L10,0 L10,20 L0,20 Z M0,0 L4,0 L2,3 Z");
    EXPECT_EQ((*paths[0])["fill"], "rgb(0,0,255)");
    // Full opacity is expected to leave the attribute out.
    EXPECT_EQ((*paths[0])["fill-opacity"], "(none)");
    // A line is left open, so no Z follows.
    EXPECT_EQ((*paths[1])["d"], "M5,6 L50,60");
    EXPECT_EQ((*paths[1])["fill"], "none");
    EXPECT_EQ((*paths[1])["stroke"], "rgb(0,255,0)");
    EXPECT_EQ((*paths[1])["stroke-width"], "2.5");

    const std::vector<const Element*> texts = svg->All("text");
    ASSERT_EQ(texts.size(), 2u);
    // Expat has already resolved the escapes, so this is the text as drawn, with the accented
    // letter as two UTF-8 bytes.
    EXPECT_EQ(texts[0]->text, "a<b & \"c\" 'd' \xc3\xa9");
    EXPECT_EQ((*texts[0])["x"] + "," + (*texts[0])["y"], "7,8");
    EXPECT_EQ((*texts[0])["font-size"], "11");
    EXPECT_EQ((*texts[0])["font-family"], "Tahoma, sans-serif");
    // The grey 0.2 becomes 0.2 * 255 = 51 in each channel.
    EXPECT_EQ((*texts[0])["fill"], "rgb(51,51,51)");
    // At 6 a character, five letters and the ellipsis take 36 of the 40; a sixth letter would make
    // it 42.
    EXPECT_EQ(texts[1]->text, "abcde\xe2\x80\xa6");
    EXPECT_EQ((*texts[1])["font-size"], "10");

    const Element& image = svg->One("image");
    EXPECT_EQ(image["x"] + "," + image["y"] + "," + image["width"] + "," + image["height"], "9,10,3,2");
    EXPECT_EQ(image["opacity"], "0.5");
    const std::string href = image["xlink:href"];
    const std::string prefix = "data:image/png;base64,";
    // Fatal, because substr throws when it starts beyond the end, as it would for a missing
    // attribute's "(none)".
    ASSERT_EQ(href.compare(0, prefix.size(), prefix), 0) << href;
    EXPECT_EQ(FromBase64(href.substr(prefix.size())), std::string("\x89PNG\r\n\x1a\n\0\xff", 10));

    const Element& gradient = svg->One("linearGradient");
    // The gradient runs straight down: x stays at 0.5 while y goes from 0 to 1.
    EXPECT_EQ(gradient["x1"] + "," + gradient["y1"] + " " + gradient["x2"] + "," + gradient["y2"], "0.5,0 0.5,1");
    const std::vector<const Element*> stops = gradient.All("stop");
    // The two end colours and, between them, a stop at the 0.4 that was passed in.
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ((*stops[0])["stop-color"], "rgb(255,255,255)");
    EXPECT_EQ((*stops[1])["offset"], "0.4");
    EXPECT_EQ((*stops[2])["stop-color"], "rgb(0,0,0)");
    EXPECT_EQ((*stops[2])["stop-opacity"], "0.5");
    EXPECT_EQ((*stops[0])["stop-opacity"], "(none)");
    // The ID is taken from the document itself, so the test depends on the link and not on how the
    // ID is spelt.
    EXPECT_EQ((*rects[2])["fill"], "url(#" + gradient["id"] + ")");
}

// A theme's text shows over its shadow, centred on its rectangle's middle.
TEST(Picture, ThemeTextsDrawTheirShadowFirst)
{
    // This picture is kept without a supplier.
    Pictor pictor(IntRect(0, 0, 100, 20), nullptr, true);
    rynui::DrawTextWithShadow(pictor, u"Tahoma", ColorRGBA(1.0f, 1.0f), ColorRGBA(0.0f, 1.0f), u"Name",
        FloatRect(2, 0, 90, 20), 10, 1, 0, 2);
    const auto svg = Parse(pictor.GetSVGDocument());
    const std::vector<const Element*> texts = svg->All("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ((*texts[0])["fill"], "rgb(0,0,0)");
    // The shadow's baseline lies one unit below the text's 13. SVG paints in document order, so
    // the first text ends up underneath.
    EXPECT_EQ((*texts[0])["y"], "14");
    EXPECT_EQ((*texts[1])["fill"], "rgb(255,255,255)");
    EXPECT_EQ((*texts[1])["x"] + "," + (*texts[1])["y"], "2,13");
    EXPECT_EQ(texts[1]->text, "Name");
}

// Rows far down a long list stay apart: numbers are written whole, not rounded to six
// digits with an exponent.
TEST(Picture, PositionsFarDownALongListKeepTheirUnits)
{
    Pictor pictor(IntRect(0, 0, 10, 10), nullptr, true);
    // The large number has a half that float holds exactly; a stream's default format would print
    // it as 1.89979e+06. The negative zero must be written without its sign.
    pictor.FillRect(FloatRect(-0.0f, 1899790.5f, 0.125f, 19.0f), ColorRGBA(0.0f, 1.0f));
    const auto svg = Parse(pictor.GetSVGDocument());
    const Element& rect = svg->One("rect");
    EXPECT_EQ(rect["x"] + "," + rect["y"] + "," + rect["width"] + "," + rect["height"], "0,1899790.5,0.125,19");
}

// Whatever the text holds, the document stays well-formed XML.
TEST(Picture, TextsKeepOnlyWhatXMLAllows)
{
    RecordingSupplier supplier;
    Pictor pictor(IntRect(0, 0, 10, 10), &supplier, true);
    // The literal is split after \x01 because the b that follows is a hexadecimal digit and would
    // be taken into the escape.
    const std::u16string text = std::u16string(u"a\x01" u"b\tc") + char16_t(0xFFFF) + char16_t(0xD800) + u"]]>";
    pictor.DrawText(text.data(), text.size(), FloatPoint(), FontP(supplier, u"A\"<B", 0, 9),
        BrushP(supplier, ColorRGBA(0.0f, 1.0f)));

    const auto svg = Parse(pictor.GetSVGDocument());
    const Element& drawn = svg->One("text");
    // The control character is dropped and the tab kept, while U+FFFF and the lone surrogate each
    // become U+FFFD, the bytes ef bf bd.
    EXPECT_EQ(drawn.text, "ab\tc\xef\xbf\xbd\xef\xbf\xbd]]>");
    // In an attribute the quotation mark and the '<' need escaping too, or the document would not
    // parse.
    EXPECT_EQ(drawn["font-family"], "A\"<B, sans-serif");
}

TEST(Picture, ClipsAreGroupsThatRestoreStateCloses)
{
    RecordingSupplier supplier;
    Pictor pictor(IntRect(0, 0, 100, 100), &supplier, true);
    pictor.SaveState();
    pictor.ClipRect(FloatRect(5, 5, 20, 20));
    pictor.FillRect(FloatRect(0, 0, 50, 50), ColorRGBA(0.0f, 1.0f));
    pictor.RestoreState();
    pictor.RestoreState(); // unmatched: nothing to close
    pictor.FillRect(FloatRect(60, 60, 10, 10), ColorRGBA(0.0f, 1.0f));
    pictor.SaveState();
    pictor.ClipRect(FloatRect(1, 1, 2, 2)); // left open: the document closes it

    const auto svg = Parse(pictor.GetSVGDocument());
    // All looks at direct children only, so both clips are expected beside their groups and not
    // inside them.
    const std::vector<const Element*> clips = svg->All("clipPath");
    ASSERT_EQ(clips.size(), 2u);
    const Element& clipRect = clips[0]->One("rect");
    EXPECT_EQ(clipRect["x"] + "," + clipRect["y"] + "," + clipRect["width"] + "," + clipRect["height"], "5,5,20,20");
    const std::vector<const Element*> groups = svg->All("g");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ((*groups[0])["clip-path"], "url(#" + (*clips[0])["id"] + ")");
    // The fill keeps its full width of 50 although the clip is 20 wide: the group does the
    // cutting, not the geometry.
    EXPECT_EQ((*groups[0]).One("rect")["width"], "50");
    // The fill after the restore is outside the clip.
    ASSERT_EQ(svg->All("rect").size(), 1u);
    EXPECT_EQ(svg->One("rect")["x"], "60");
    EXPECT_EQ((*groups[1])["clip-path"], "url(#" + (*clips[1])["id"] + ")");
}

// A node that fills its painted area and notes it.
class PaintedNode : public rynui::ui::UI_SubView
{
public:
    // Notes the area before the base class draws the children, so the entry is the one this node
    // was handed.
    void UI_Draw(Pictor& ioPictor) override
    {
        painted.push_back(ioPictor.GetPaintedRect());
        ioPictor.FillRect(FloatRect(ioPictor.GetPaintedRect()), ColorRGBA(0.5f, 1.0f));
        UI_SubView::UI_Draw(ioPictor);
    }
    std::vector<IntRect> painted;
};

// A root of 300 × 200 with a node at (10, 20), 100 × 50, and a scroll view at (150, 0),
// 100 × 80, scrolled to (30, 40) over content 400 × 400.
struct Frames
{
    Frames()
    {
        root->UI_SetLocalRectF(FloatRect(0, 0, 300, 200));
        root->ChildPushBack(child);
        child->UI_SetLocalRectF(FloatRect(10, 20, 100, 50));
        root->ChildPushBack(scroll);
        scroll->UI_SetLocalRectF(FloatRect(150, 0, 100, 80));
        // Larger than the view in both directions, so that it can be scrolled both ways.
        scroll->SetContentRect(FloatRect(0, 0, 400, 400));
        scroll->Update();
        scroll->ScrollIntoView(FloatRect(30, 40, 1, 1), false);
    }

    boost::intrusive_ptr<rynui::ui::UI_SubView> root{new rynui::ui::UI_SubView};
    boost::intrusive_ptr<PaintedNode> child{new PaintedNode};
    // Must stay declared before scroll: members are initialised in the order of their declaration,
    // and scroll is built from this pointer.
    boost::intrusive_ptr<PaintedNode> content{new PaintedNode};
    boost::intrusive_ptr<rynui::controls::UI_ScrollView> scroll{new rynui::controls::UI_ScrollView(content)};
};

TEST(Picture, ChildrenDrawInTheirOwnFramesAndScrolledContentInContentCoordinates)
{
    Frames frames;
    // Confirms that the set-up really scrolled; at (0, 0) the checks of the content's offset would
    // mean nothing.
    const FloatRect viewed = frames.scroll->GetViewedContentRect();
    ASSERT_EQ(FloatPoint(viewed.x, viewed.y), FloatPoint(30, 40));
    RecordingSupplier supplier;
    Pictor pictor(IntRect(0, 0, 300, 200), &supplier, true);
    frames.root->UI_Draw(pictor);

    // The child sees its own size with its origin at zero, not its place at (10, 20) in the root.
    EXPECT_EQ(frames.child->painted, std::vector<IntRect>{IntRect(0, 0, 100, 50)});
    // The size comes from the scroll view instead of being assumed to be its full 100 × 80.
    const IntRect shown(30, 40, static_cast<std::int32_t>(viewed.width), static_cast<std::int32_t>(viewed.height));
    EXPECT_EQ(frames.content->painted, std::vector<IntRect>{shown});
    // The surface's own painted area is back once the children are drawn.
    EXPECT_EQ(pictor.GetPaintedRect(), IntRect(0, 0, 300, 200));

    const auto svg = Parse(pictor.GetSVGDocument());
    const std::vector<const Element*> frameGroups = svg->All("g");
    // One group for each child of the root, in the order they were added.
    ASSERT_EQ(frameGroups.size(), 2u);
    EXPECT_EQ((*frameGroups[0])["transform"], "translate(10,20)");
    const Element& childClip = frameGroups[0]->One("clipPath").One("rect");
    EXPECT_EQ(childClip["width"] + "x" + childClip["height"], "100x50");
    // The inner group carries the clip, and the node's own fill lies inside it.
    EXPECT_EQ(frameGroups[0]->One("g").One("rect")["width"], "100");

    EXPECT_EQ((*frameGroups[1])["transform"], "translate(150,0)");
    // The scroll view's content: moved back by the scroll position, clipped to what shows.
    const Element& contentFrame = frameGroups[1]->One("g").One("g");
    EXPECT_EQ(contentFrame["transform"], "translate(-30,-40)");
    const Element& contentClip = contentFrame.One("clipPath").One("rect");
    // The clip is in content coordinates: its corner (30, 40), moved by (-30, -40), falls on the
    // scroll view's origin.
    EXPECT_EQ(contentClip["x"] + "," + contentClip["y"], "30,40");
    EXPECT_EQ(contentFrame.One("g").One("rect")["x"], "30");
}

// Without a picture, children go on drawing over their parent's painted area.
TEST(Picture, ASurfaceWithoutAPictureKeepsChildrenInTheParentsCoordinates)
{
    Frames frames;
    Pictor pictor(IntRect(0, 0, 300, 200));
    frames.root->UI_Draw(pictor);
    EXPECT_FALSE(pictor.KeepsPicture());
    EXPECT_EQ(pictor.GetSVGDocument(), "");
    // Both nodes are handed the root's whole area, whatever their own frames and the scroll
    // position.
    EXPECT_EQ(frames.child->painted, std::vector<IntRect>{IntRect(0, 0, 300, 200)});
    EXPECT_EQ(frames.content->painted, std::vector<IntRect>{IntRect(0, 0, 300, 200)});
}

} // namespace
