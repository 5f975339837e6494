// Reading page templates.
#include "page_template.h"
#include "page_geometry.h"
#include "page_layout.h"
#include "text_decoding.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kovalt::pravel {
namespace {

// Sane bounds of a template: the shipped ones stay far below them, and within them no sum of the
// layout can overflow and no template can take more than a little memory.
constexpr std::size_t kMaxLines = 500;
constexpr std::size_t kMaxTabs = 40;
constexpr std::size_t kMaxPictures = 20;

// Only Fault is caught by ParsePageTemplate; other exceptions pass through to the caller.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// CR is trimmed because lines are split at LF only, so CR LF files leave a CR at each line end.
std::u32string_view trimmed(std::u32string_view s) {
    while (!s.empty() && (s.front() == U' ' || s.front() == U'\t' || s.front() == U'\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t' || s.back() == U'\r'))
        s.remove_suffix(1);
    return s;
}

// Fields are separated by '|', and each is trimmed. One surrounding pair of quotes is then
// removed, so a quoted field keeps its inner blanks. A line without '|' gives one field, and "a|"
// gives "a" and an empty field.
std::vector<std::u32string> fieldsOf(std::u32string_view line) {
    std::vector<std::u32string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find(U'|', start);
        std::u32string_view field =
            trimmed(line.substr(start, bar == std::u32string_view::npos ? bar : bar - start));
        if (field.size() >= 2 && field.front() == U'"' && field.back() == U'"')
            field = field.substr(1, field.size() - 2);
        fields.emplace_back(field);
        if (bar == std::u32string_view::npos) break;
        start = bar + 1;
    }
    return fields;
}

int number(const std::u32string& field, int low, int high) {
    const std::string ascii = EncodeUtf8(field);
    int value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The whole field must be a decimal int: "12a", "+3", "" and numbers beyond int
    // (result_out_of_range) all fail.
    if (ec != std::errc() || end != ascii.data() + ascii.size() || ascii.empty())
        throw Fault("Zahl erwartet: \"" + ascii + "\"");
    if (value < low || value > high)
        throw Fault("Zahl ausserhalb " + std::to_string(low) + " bis " + std::to_string(high) + ": " + ascii);
    return value;
}

// A slot is "@" alone or "@" followed only by digits; "@x" stays fixed text.
bool isSlot(const std::u32string& field) {
    if (field.empty() || field[0] != U'@') return false;
    for (std::size_t i = 1; i < field.size(); ++i)
        if (field[i] < U'0' || field[i] > U'9') return false;
    return true;
}

class Reader {
  public:
    PageTemplate page;

    void line(std::u32string_view raw, int lineNumber) {
        const std::u32string_view text = trimmed(raw);
        // Blank lines and '#' comment lines are skipped, but they still count for the line numbers
        // in errors.
        if (text.empty() || text.front() == U'#') return;
        std::vector<std::u32string> fields = fieldsOf(text);
        // fieldsOf always returns at least one field, so fields[0] exists and holds the keyword.
        const std::string keyword = EncodeUtf8(fields[0]);
        fields.erase(fields.begin());
        TemplateLine out;
        out.sourceLine = lineNumber;
        // The line takes the style and tabs in force now, so "font" and "tabs" lines only affect
        // the lines after them.
        out.style = style_;
        out.tabs = tabs_;
        if (keyword == "values")
            setValueCount(fields);
        else if (keyword == "font")
            setFont(fields);
        else if (keyword == "tabs")
            setTabs(fields);
        else if (keyword == "title")
            addTitle(fields, out);
        else if (keyword == "heading" || keyword == "row")
            addText(fields, out, keyword == "heading");
        else if (keyword == "picture")
            addPictures(fields, out);
        else if (keyword == "space")
            addSpace(fields, out);
        else
            throw Fault("unbekanntes Wort \"" + keyword + "\"");
        // The check comes after the line is added, so the 501st kept line fails.
        if (page.lines.size() > kMaxLines) throw Fault("zu viele Zeilen");
    }

    void finish() const {
        if (!titled_) throw Fault("Zeile \"title\" fehlt");
        if (page.valueCount == 0) throw Fault("Zeile \"values\" fehlt");
        // A template is one page; kMaxLines keeps this sum far from overflowing.
        if (LayOutPage(page, {}).height > kContentHeight) throw Fault("Seite zu lang");
    }

  private:
    TextStyle style_;
    std::vector<int> tabs_;
    int lastSlot_ = 0;
    bool titled_ = false;

    static void expectCount(const std::vector<std::u32string>& fields, std::size_t low, std::size_t high) {
        if (fields.size() < low || fields.size() > high) throw Fault("falsche Anzahl von Feldern");
    }

    void setValueCount(const std::vector<std::u32string>& fields) {
        expectCount(fields, 1, 1);
        if (page.valueCount != 0) throw Fault("\"values\" steht zweimal");
        // A template must have exactly one "values" line, with a count of 1..10000.
        page.valueCount = number(fields[0], 1, 10000);
    }

    void setFont(const std::vector<std::u32string>& fields) {
        expectCount(fields, 1, 2);
        const std::string face = EncodeUtf8(fields[0]);
        if (face == "sans")
            style_.face = FontFace::Sans;
        else if (face == "mono")
            style_.face = FontFace::Mono;
        else
            throw Fault("Schrift \"sans\" oder \"mono\" erwartet");
        // Each "font" line sets the size again; without a size it falls back to 10 points.
        style_.points = fields.size() == 2 ? number(fields[1], kMinPoints, kMaxPoints) : kDefaultPoints;
    }

    void setTabs(const std::vector<std::u32string>& fields) {
        tabs_.clear();
        for (const auto& field : fields) {
            // "tabs" with no field, or with one empty field, clears all tab stops.
            if (field.empty() && fields.size() == 1) break;
            const int stop = number(field, 1, kContentWidth - 1);
            // Tab stops must grow strictly within 1..kContentWidth - 1 (9637 twips), with at most
            // 40 of them.
            if (!tabs_.empty() && stop <= tabs_.back()) throw Fault("Tabulatoren müssen wachsen");
            if (tabs_.size() == kMaxTabs) throw Fault("zu viele Tabulatoren");
            tabs_.push_back(stop);
        }
    }

    void addTitle(const std::vector<std::u32string>& fields, TemplateLine& out) {
        expectCount(fields, 1, 1);
        if (titled_) throw Fault("\"title\" steht zweimal");
        titled_ = true;
        out.kind = TemplateLine::Kind::Title;
        // The title is always sans, 14 points, bold and without tabs, whatever "font" and "tabs"
        // lines stand before it.
        out.style = {FontFace::Sans, kTitlePoints, true};
        out.tabs.clear();
        out.cells.push_back({fields[0], 0});
        page.lines.push_back(out);
    }

    void addText(const std::vector<std::u32string>& fields, TemplateLine& out, bool bold) {
        if (fields.empty()) throw Fault("Zeile ohne Zellen");
        // A row can only have one more cell than there are tab stops, because cell i needs tabs[i
        // - 1].
        if (fields.size() > out.tabs.size() + 1) throw Fault("mehr Zellen als Tabulatoren");
        out.style.bold = bold;
        for (const auto& field : fields) {
            TemplateCell cell;
            if (isSlot(field)) {
                // "@" alone takes the next slot after the last one used, across lines; "@5"
                // followed by "@" gives 6, and a first "@" gives 1.
                cell.value = field.size() == 1 ? lastSlot_ + 1 : number(field.substr(1), 1, 10000);
                if (page.valueCount == 0) throw Fault("Wert vor der Zeile \"values\"");
                if (cell.value > page.valueCount)
                    throw Fault("Wert @" + std::to_string(cell.value) + " zu gross");
                lastSlot_ = cell.value;
            } else {
                cell.text = field;
            }
            out.cells.push_back(std::move(cell));
        }
        page.lines.push_back(out);
    }

    void addPictures(const std::vector<std::u32string>& fields, TemplateLine& out) {
        expectCount(fields, 3, 3);
        out.kind = TemplateLine::Kind::Pictures;
        std::u32string list = fields[0];
        std::size_t start = 0;
        // The first field lists the picture numbers (1..99), separated by blanks; repeated blanks
        // are skipped by the blank > start test.
        while (start <= list.size()) {
            std::size_t blank = list.find(U' ', start);
            if (blank == std::u32string::npos) blank = list.size();
            if (blank > start) out.pictures.push_back(number(list.substr(start, blank - start), 1, 99));
            if (out.pictures.size() > kMaxPictures) throw Fault("Bilder zu breit");
            start = blank + 1;
        }
        if (out.pictures.empty()) throw Fault("Bildnummer fehlt");
        out.width = number(fields[1], 1, kContentWidth);
        out.height = number(fields[2], 1, kContentHeight);
        const auto n = static_cast<long long>(out.pictures.size());
        // The row must fit the content width of 9638 twips. Two pictures of 4700 give 9600 and
        // fit; two of 4720 give 9640 and fail. The long long keeps the product from overflowing.
        if (n * out.width + (n - 1) * kPictureGap > kContentWidth) throw Fault("Bilder zu breit");
        page.lines.push_back(out);
    }

    void addSpace(const std::vector<std::u32string>& fields, TemplateLine& out) {
        expectCount(fields, 1, 1);
        out.kind = TemplateLine::Kind::Space;
        // A space is 1 to 14570 twips high, the content height.
        out.height = number(fields[0], 1, kContentHeight);
        page.lines.push_back(out);
    }
};

} // namespace

TemplateReading ParsePageTemplate(std::string_view bytes) {
    TemplateReading reading;
    // A UTF-8 byte order mark is dropped before decoding.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const std::u32string text = DecodeText(bytes);
    Reader reader;
    int lineNumber = 0;
    std::size_t start = 0;
    try {
        while (start < text.size()) {
            std::size_t end = text.find(U'\n', start);
            if (end == std::u32string::npos) end = text.size();
            reader.line(std::u32string_view(text).substr(start, end - start), ++lineNumber);
            start = end + 1;
        }
        lineNumber = std::max(lineNumber, 1);
        reader.finish();
    } catch (const Fault& fault) {
        // errorLine is the line being read when the Fault was thrown.
        reading.errorLine = std::max(lineNumber, 1);
        reading.error = fault.what();
        return reading;
    }
    reading.page = std::move(reader.page);
    return reading;
}

} // namespace kovalt::pravel
