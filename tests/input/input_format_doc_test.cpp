// The reference of the keyword input file, docs/input-format.md, against the
// reader: every example in it is a problem the engine runs to a normal end,
// and every keyword, p-y model, section type and LRFD load type the reader
// knows is described in it.
//
// An example is a fenced block whose information string starts with
// "tarvex6". A block whose first line is the tag is a whole file; any other
// block holds sections that take the place of those of the minimal fixture,
// with the option lines its information string names (`UseLRFD=YES`).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "input/keyword_reading.h"
#include "input/keyword_sections.h"
#include "model/problem_data.h"
#include "input/section_records.h"
#include "support/run_dir.h"
#include "soil/py_model_table.h"

namespace tarvex_test {
namespace {

std::string Reference() { return Read_File(std::string(TARVEX_SOURCE_DIR) + "/docs/input-format.md"); }

struct Example {
    int line;                          // line of the reference where the block starts
    std::vector<std::string> options;  // "Name=VALUE" words of the information string
    std::string text;
};

std::vector<Example> Examples(const std::string& doc) {
    std::vector<Example> found;
    std::istringstream in(doc);
    std::string line;
    Example* open = nullptr;
    for (int n = 1; std::getline(in, line); ++n) {
        if (open) {
            if (line == "```") open = nullptr;
            else open->text += line + "\n";
        } else if (line.rfind("```tarvex6", 0) == 0) {
            found.push_back({n, {}, {}});
            open = &found.back();
            std::istringstream words(line.substr(10));
            for (std::string w; words >> w;) open->options.push_back(w);
        }
    }
    return found;
}

// The option line that starts with `name` set to `value`.
std::string With_Option(std::string text, const std::string& name, const std::string& value) {
    const size_t at = text.find("\n" + name + " ");
    if (at == std::string::npos) return text;
    const size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, name + " " + value);
}

// The whole problem file of an example.
std::string Problem_Of(const Example& e) {
    if (e.text.rfind("TARVEX6", 0) == 0) return e.text;
    std::string text = Fixture("minimal.dat");
    for (const std::string& option : e.options) {
        const size_t eq = option.find('=');
        text = With_Option(text, option.substr(0, eq), option.substr(eq + 1));
    }
    std::istringstream in(e.text);
    std::string section, line;
    while (std::getline(in, line)) {
        if (tarvex::Is_Section_Keyword(line) && !section.empty()) {
            text = With(section, text);
            section.clear();
        }
        section += line + "\n";
    }
    return With(section, text);
}

TEST(InputFormatReference, EveryExampleRunsToANormalEnd) {
    const std::vector<Example> examples = Examples(Reference());
    ASSERT_GE(examples.size(), 20u);
    for (const Example& e : examples) {
        RunDir d;
        const int rc = d.run(Problem_Of(e));
        EXPECT_LE(rc, 0) << "the example on line " << e.line << " of docs/input-format.md ended with " << rc
                         << "\n" << d.msg();
    }
}

// The texts that a reader source compares lines with, found in its code:
// section keywords of the keyword table, option names and keyword literals.
std::vector<std::string> Keywords_In(const std::string& file) {
    const std::string code = Read_File(std::string(TARVEX_SOURCE_DIR) + "/src/input/" + file);
    const std::regex patterns[] = {
        std::regex(R"re(\{"([^"]+)", Read_\w+\})re"),
        std::regex(R"re(Read_Yes_No\(\s*"([^"]+)")re"),
        std::regex(R"re([!=]= "([^" ][^"]*)")re"),
    };
    std::vector<std::string> found;
    for (const std::regex& p : patterns)
        for (auto m = std::sregex_iterator(code.begin(), code.end(), p); m != std::sregex_iterator(); ++m)
            found.push_back((*m)[1]);
    return found;
}

TEST(InputFormatReference, DescribesEveryKeywordOfTheReader) {
    const std::string doc = Reference();
    int keywords = 0;
    for (const char* file : {"keyword_reader.cpp", "options_reader.cpp", "section_records.cpp",
                             "soil_layer_reader.cpp", "load_readers.cpp"}) {
        for (const std::string& k : Keywords_In(file)) {
            ++keywords;
            const bool yes_no = file == std::string("options_reader.cpp") && doc.find("`" + k + " YES`") != std::string::npos;
            EXPECT_TRUE(yes_no || doc.find("`" + k + "`") != std::string::npos) << k << " (" << file << ")";
        }
    }
    EXPECT_GE(keywords, 40);  // the scan still finds the reader's keywords
}

TEST(InputFormatReference, DescribesEveryCodeOfTheReader) {
    const std::string doc = Reference();
    for (int code = 1; code <= tarvex::kNumPyModels; ++code) {
        const std::string row = "| " + std::to_string(code) + " | " + tarvex::Model_Long_Name(code) + " |";
        EXPECT_NE(doc.find(row), std::string::npos) << row;
    }
    for (int type = 0; type < tarvex::kNumSectionTypes; ++type) {
        const std::string row = "| " + std::to_string(type) + " | " + tarvex::Section_Type_Name(type) + " |";
        EXPECT_NE(doc.find(row), std::string::npos) << row;
    }
    for (int type = 1; type <= tarvex::kNumLRFDLoadTypes; ++type) {
        const std::string entry = "| " + std::to_string(type) + " | " + tarvex::LRFD_Load_Type_Name(type) + " (" +
                                  tarvex::LRFD_Load_Type_Abbrev(type) + ") |";
        EXPECT_NE(doc.find(entry), std::string::npos) << entry;
    }
    for (int type = 0; type < tarvex::kNumStrandTypes; ++type) {
        const std::string row = "| " + std::to_string(type) + " | " + tarvex::Strand_Type_Name(type) + " |";
        EXPECT_NE(doc.find(row), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace tarvex_test
