// Error identities, the one stop and the deferred error: the state and the
// 8-character code of every kind of error, the stop lines of an input error,
// and the checkpoint that raises an error kept until its case was reported.
#include <gtest/gtest.h>

#include <string>

#include "engine/entry.h"
#include "engine/errors.h"
#include "engine/store.h"
#include "support/captured.h"

namespace tarvex {
namespace {

using tarvex_test::Captured;

class Errors : public testing::Test {
protected:
    void SetUp() override { Reset_Store(); }
    void TearDown() override { Reset_Store(); }
};

// Runs f, which must stop the run; the report it wrote.
template <class F>
std::string Stop_Report(F f) {
    Captured report(g_Out.report);
    EXPECT_THROW(f(), EngineStop);
    return report.text();
}

TEST_F(Errors, TheStateAndTheCodeFollowFromKindAndNumber) {
    struct {
        ErrorId id;
        int state;
        const char* code;
    } cases[] = {
        {Input_Error(25), 125, "INP00025"},
        {Input_Error(1), 101, "INP00001"},
        {Input_Error(99), 199, "INP00099"},
        {{ErrorKind::kNonFatalInput, 23}, 123, "INP00023"},
        {Runtime_Error(11), 211, "RUN00011"},
        {Runtime_Error(44), 244, "RUN00044"},
        {kStrengthLookupError, 999, "RUN00999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Error_State(c.id), c.state) << c.code;
        EXPECT_EQ(Error_Code(c.id), c.code);
    }
}

TEST_F(Errors, OnlyAFatalInputErrorWritesTheStopLines) {
    EXPECT_EQ(Stop_Report([] { Stop_With_Error(Input_Error(13)); }),
              "\n\nTarvex ended prematurely due to input error number INP00013\n");
    EXPECT_EQ(g.err.i_ErrorState, 113);
    Reset_Store();
    EXPECT_EQ(Stop_Report([] { Stop_With_Error(Input_Error(25)); }),
              "\n\nTarvex ended prematurely due to input error number INP00025\n\n"
              "**** Input Data Error No. 25 ****\n\n"
              "Length of input file is 0 bytes.  No analysis can be performed.\n");
    EXPECT_EQ(g.err.i_ErrorState, 125);
    for (ErrorId id : {ErrorId{ErrorKind::kNonFatalInput, 23}, Runtime_Error(10), kStrengthLookupError}) {
        Reset_Store();
        EXPECT_EQ(Stop_Report([id] { Stop_With_Error(id); }), "") << Error_Code(id);
        EXPECT_EQ(g.err.i_ErrorState, Error_State(id));
    }
}

TEST_F(Errors, TheFirstErrorOfACallStays) {
    EXPECT_THROW(Stop_Runtime_Error(9), EngineStop);
    EXPECT_THROW(Stop_With_Error(Input_Error(17)), EngineStop);
    EXPECT_EQ(g.err.i_ErrorState, 209);
}

TEST_F(Errors, ADeferredErrorStopsTheRunAtTheCheckpointOnly) {
    Raise_Deferred_Error();  // nothing kept: the run goes on
    EXPECT_EQ(g.err.i_ErrorState, 0);

    Defer_Error(Runtime_Error(10));
    Defer_Error(Runtime_Error(9));  // the first one kept stays
    EXPECT_EQ(g.err.i_ErrorState, 0);
    EXPECT_EQ(Stop_Report([] { Raise_Deferred_Error(); }), "");
    EXPECT_EQ(g.err.i_ErrorState, 210);

    Raise_Deferred_Error();  // raised once
}

TEST_F(Errors, ANewCallForgetsTheDeferredError) {
    Defer_Error(Runtime_Error(10));
    Reset_Store();
    Raise_Deferred_Error();
    EXPECT_EQ(g.err.i_ErrorState, 0);
}

}  // namespace
}  // namespace tarvex
