// Error stop, error state and warning tallies.
//
// An error is named by its identity, a kind and a number, from which its error
// state and its 8-character code follow. A routine that finds a fatal condition
// writes its own numbered block, then calls Stop_With_Error, which sets
// i_ErrorState and unwinds by EngineStop to the entry point, where the end of
// the run follows. The first error ends the run. An error that must wait until
// the report of its load case is written is deferred, and raised at the one
// checkpoint after that report.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/checked_array.h"

namespace tarvex {

struct Channel;

constexpr int kMaxWarningNumber = 4000;  // tallies cover warnings -1 .. -4000
constexpr int kMaxWarningTally = 4000;   // a tally stays at this value

// What an error is: it fixes the error state, the code and whether the stop
// lines are written.
enum class ErrorKind : int {
    kInput,          // input error n: state 100 + n, code "INP" n, with the stop lines
    kNonFatalInput,  // input error 23: state 123, code "INP00023", no stop lines
    kRuntime,        // runtime error n: state 200 + n, code "RUN" n
    kStrengthLookup  // the internal error of the soil strength lookup: state 999, code "RUN00999"
};

// An error's identity.
struct ErrorId {
    ErrorKind kind = ErrorKind::kRuntime;
    int number = 0;  // 0: none
};

constexpr ErrorId Input_Error(int n) { return {ErrorKind::kInput, n}; }
constexpr ErrorId Runtime_Error(int n) { return {ErrorKind::kRuntime, n}; }
constexpr ErrorId kStrengthLookupError{ErrorKind::kStrengthLookup, 999};

struct ErrorRecord {
    int i_ErrorState = 0;                         // 0; 100 + input error; 200 + runtime error; 999
    Arr<int, kMaxWarningNumber> i_WarningTally;   // times warning -k was recorded in this call
    int i_NumWarnings = 0;                        // distinct warnings, counted by the summary
    ErrorId DeferredError;                        // an error whose block is written, raised after its case report
};

// Unwinds from the routine that set i_ErrorState to the entry point.
struct EngineStop {};

// The error state of an error: 100 + n, 200 + n or 999.
int Error_State(ErrorId id);
// "INP" or "RUN" and the error number in five digits: input error 25 -> "INP00025".
std::string Error_Code(ErrorId id);

// The one stop: writes the stop lines of an input error, sets i_ErrorState
// (the first error of a call stays) and unwinds.
[[noreturn]] void Stop_With_Error(ErrorId id);
// Ends the run with runtime error n after its block was written; or writes its
// block to both files first.
[[noreturn]] void Stop_Runtime_Error(int n);
[[noreturn]] void Stop_Runtime_Error(int n, std::initializer_list<std::string_view> body, int blank_before = 2);
// Ends the run with input error n (code "INPnnnnn") after its block was written;
// or writes its block to both files first, after `blank_before` empty lines.
// Also the stop of input errors that a stage finds in the data it analyses.
[[noreturn]] void Stop_Input_Error(int n);
[[noreturn]] void Input_Check_Error(int n, std::initializer_list<std::string_view> body, int blank_before = 0);

// Keeps an error, whose block is written, until Raise_Deferred_Error: the run
// goes on to the report of the load case before it ends.
void Defer_Error(ErrorId id);
// The checkpoint of deferred errors: stops with the error kept, if any.
void Raise_Deferred_Error();

void Record_Warning(int w);
int Count_Distinct_Warnings();
void Write_Warning_Summary();

// An error block: the heading "**** <kind> Error No. n ****" after the given
// number of empty lines, an empty line, then the body lines; written to the
// report and, when to_msg, also to the runtime message file.
void Write_Error_Block(std::string_view heading, std::initializer_list<std::string_view> body,
                       bool to_msg, int blank_before = 2);
// The same block on one channel, where the two files word it differently.
void Write_Error_Lines(Channel& ch, std::string_view heading, std::initializer_list<std::string_view> body,
                       int blank_before);
std::string Input_Error_Heading(int n);    // "**** Input Data Error No. n ****"
std::string Runtime_Error_Heading(int n);  // "**** Runtime Error No. n ****"

}  // namespace tarvex
