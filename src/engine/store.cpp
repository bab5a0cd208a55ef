// Program-wide store.
//
// The store lives in anonymous memory of its own, far larger than any one run
// uses; only the pages a run touches are ever backed by memory. Its reset state
// is mostly zero: the reset zeroes the pages that earlier runs touched, or, when
// they are many, gives them back to the system (they come back zero-filled when
// next touched), and then writes the few byte runs whose reset value is not
// zero. Those runs are found once, by constructing the store and comparing it
// with zero, so a field added to any record is reset without code of its own.
// Where the system does not give pages back zero-filled (WebAssembly, where
// madvise does nothing), or has no anonymous memory, the reset zeroes the rows
// that the run reached of the few large arrays that keep them (the sections,
// the moment-curvature tables, ...: most of the store's bytes) and all the
// rest of the store.
#include "engine/store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace tarvex {

// The reset writes bytes, never runs a constructor or destructor: every record
// of the store must be plain data.
static_assert(std::is_trivially_destructible_v<Store> && std::is_trivially_copyable_v<Store>,
              "the store holds plain records only");

namespace {

// Bytes of zero between two non-zero bytes below which they form one run.
constexpr size_t kRunJoinGap = 32;
// Pages that the reset zeroes in place; beyond them it gives them all back.
// Zeroing a page costs far less than the fault that brings a given-back page
// back, but a large run should not leave every later run zeroing its pages.
constexpr size_t kPagesZeroedInPlace = 512;

// A stretch of the store whose reset value is not all zero.
struct DefaultRun {
    size_t offset;  // from the start of the store
    size_t length;  // bytes
};

// A stretch of the store, from its start.
struct Span {
    size_t offset;
    size_t length;
};

// A large array that keeps the highest row a run reached: rows 1..*used are
// zeroed, each in its pieces (the row less the arrays of its own that keep
// their rows, zeroed before it).
struct KeptRows {
    size_t offset;              // of row 1
    size_t row;                 // bytes of a row
    size_t used;                // offset of the highest row reached (an int)
    std::vector<Span> pieces;   // within a row
};

struct StoreMemory {
    unsigned char* base = nullptr;         // start of the store
    size_t size = 0;                       // whole pages holding the store
    size_t page = 0;                       // bytes of a page
    std::vector<unsigned char> resident;   // per page: backed by memory (mincore)
    bool anonymous = false;                // pages given back come back zero-filled
    std::vector<DefaultRun> runs;          // non-zero stretches of the reset state
    std::vector<unsigned char> defaults;   // their bytes, run after run
    std::vector<KeptRows> kept;            // inner arrays before the arrays holding them
    std::vector<Span> rest;                // the store less the top arrays of `kept`
};

StoreMemory mem;

// Fallback when anonymous memory cannot be had: static storage reset by construction.
alignas(Store) unsigned char static_storage[sizeof(Store)];

// Records the non-zero stretches of a freshly constructed store.
void Record_Default_Runs() {
    const unsigned char* p = mem.base;
    const size_t n = sizeof(Store);
    size_t i = 0;
    while (i < n) {
        if (p[i] == 0) {  // zeros are passed a whole word at a time where they can be
            uint64_t word = 1;
            if (i % sizeof word == 0 && i + sizeof word <= n) std::memcpy(&word, p + i, sizeof word);
            i += word == 0 ? sizeof word : 1;
            continue;
        }
        const size_t start = i;
        size_t last = i;  // last non-zero byte of the run
        while (i < n && i - last <= kRunJoinGap) {
            if (p[i] != 0) last = i;
            ++i;
        }
        mem.runs.push_back({start, last + 1 - start});
        mem.defaults.insert(mem.defaults.end(), p + start, p + last + 1);
    }
}

// Writes the non-zero stretches of the reset state over zero-filled pages.
void Write_Default_Runs() {
    size_t at = 0;
    for (const DefaultRun& r : mem.runs) {
        std::memcpy(mem.base + r.offset, mem.defaults.data() + at, r.length);
        at += r.length;
    }
}

size_t Offset_Of(const void* p) { return size_t(static_cast<const unsigned char*>(p) - mem.base); }

// `whole` less the stretches of `holes` (sorted, within it, not overlapping).
std::vector<Span> Less(Span whole, const std::vector<Span>& holes) {
    std::vector<Span> pieces;
    size_t at = whole.offset;
    for (const Span& h : holes) {
        if (h.offset > at) pieces.push_back({at, h.offset - at});
        at = h.offset + h.length;
    }
    if (whole.offset + whole.length > at) pieces.push_back({at, whole.offset + whole.length - at});
    return pieces;
}

template <class A>
Span Data_Of(const A& a) {
    return {Offset_Of(a.v), sizeof a.v};
}

// Records array `a` (rows of `row` bytes) and returns its data.
template <class A>
Span Keep(const A& a, size_t row, const std::vector<Span>& holes_in_row = {}) {
    const Span data = Data_Of(a);
    const std::vector<Span> pieces = Less({0, row}, holes_in_row);
    mem.kept.push_back({data.offset, row, Offset_Of(&a.rows.used), pieces});
    return data;
}

// The arrays that keep their rows, and the rest of the store.
void Record_Kept_Rows(const Store& s) {
    std::vector<Span> holes_in_section;
    const PileSection& first = s.pd.Section.v[0];
    for (const PileSection& sec : s.pd.Section.v) {
        const size_t row = sizeof sec.rd_UserEIMoment.v[0];
        Keep(sec.rd_UserEIMoment, row);
        Keep(sec.rd_UserEIStiffness, row);
    }
    for (const auto* inner : {&first.rd_UserEIMoment, &first.rd_UserEIStiffness})
        holes_in_section.push_back({Offset_Of(inner->v) - Offset_Of(&first), sizeof inner->v});
    std::vector<Span> top = {
        Keep(s.pd.Section, sizeof(PileSection), holes_in_section),
        Keep(s.pd.rd_LRFDDistDepth, sizeof s.pd.rd_LRFDDistDepth.v[0]),
        Keep(s.pd.rd_LRFDDist, sizeof s.pd.rd_LRFDDist.v[0]),
        Keep(s.mct.Moment, sizeof s.mct.Moment.v[0][0]),
        Keep(s.mct.EI, sizeof s.mct.EI.v[0][0]),
        Keep(s.mct.Curv, sizeof s.mct.Curv.v[0][0]),
    };
    std::sort(top.begin(), top.end(), [](Span a, Span b) { return a.offset < b.offset; });
    mem.rest = Less({0, sizeof(Store)}, top);
}

// Zeroes the rows the run reached of the arrays that keep them, and the rest.
void Zero_Rows_Used() {
    for (const KeptRows& k : mem.kept) {
        int used = 0;
        std::memcpy(&used, mem.base + k.used, sizeof used);
        if (k.pieces.size() == 1 && k.pieces[0].length == k.row) {  // whole rows: one stretch
            std::memset(mem.base + k.offset, 0, size_t(used) * k.row);
            continue;
        }
        for (int r = 0; r < used; ++r)
            for (const Span& p : k.pieces) std::memset(mem.base + k.offset + r * k.row + p.offset, 0, p.length);
    }
    for (const Span& p : mem.rest) std::memset(mem.base + p.offset, 0, p.length);
}

// True when a page given back to the system reads as zero afterwards.
bool Given_Back_Pages_Read_Zero() {
    unsigned char* last_page = mem.base + mem.size - mem.page;
    last_page[mem.page - 1] = 1;
    return madvise(last_page, mem.page, MADV_DONTNEED) == 0 && last_page[mem.page - 1] == 0;
}

Store* Construct() {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    mem.page = page;
    mem.size = (sizeof(Store) + page - 1) / page * page;
    mem.resident.resize(mem.size / page);
    void* p = mmap(nullptr, mem.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    mem.base = p == MAP_FAILED ? static_storage : static_cast<unsigned char*>(p);
    Store* s = ::new (static_cast<void*>(mem.base)) Store();
    Record_Default_Runs();
    Record_Kept_Rows(*s);
    if (p == MAP_FAILED) return s;
    // Small pages: a run pays for the 4 KiB it touches, not for 2 MiB around it.
    madvise(p, mem.size, MADV_NOHUGEPAGE);
    mem.anonymous = Given_Back_Pages_Read_Zero();
    // The construction touched every page, and the trial may have left its byte.
    if (!mem.anonymous || madvise(p, mem.size, MADV_DONTNEED) != 0) std::memset(mem.base, 0, sizeof(Store));
    Write_Default_Runs();
    return s;
}

// Zeroes the pages that are backed by memory, if they are few. False when the
// pages must be given back instead.
bool Zero_Resident_Pages() {
    if (mincore(mem.base, mem.size, mem.resident.data()) != 0) return false;
    size_t count = 0;
    for (unsigned char r : mem.resident) count += r & 1;
    if (count > kPagesZeroedInPlace) return false;
    const size_t pages = mem.resident.size();
    for (size_t i = 0; i < pages;) {
        if (!(mem.resident[i] & 1)) {
            ++i;
            continue;
        }
        const size_t first = i;
        while (i < pages && (mem.resident[i] & 1)) ++i;
        std::memset(mem.base + first * mem.page, 0, (i - first) * mem.page);
    }
    return true;
}

}  // namespace

Store& g = *Construct();

void Reset_Store() {
    if (!mem.anonymous) return Reset_Store_By_Rows_Used();
    if (!Zero_Resident_Pages() && madvise(mem.base, mem.size, MADV_DONTNEED) != 0)
        std::memset(mem.base, 0, sizeof(Store));
    Write_Default_Runs();
}

void Reset_Store_By_Rows_Used() {
    Zero_Rows_Used();
    Write_Default_Runs();
}

}  // namespace tarvex
