// The readers of the banks' exchange formats against the Standard Bank reader, per byte, at
// 1,000,000 transactions, and the detection of an unknown CSV's layout on a 100 MB file. Every
// file is made here, in memory, the same every run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "statement/camt_statement.h"
#include "statement/layout_detection.h"
#include "statement/ofx_statement.h"
#include "statement/qif_statement.h"
#include "statement/standard_statement.h"
#include "targets.h"

namespace lumvex::bench {
namespace {

// Number of records in each of the four bank files. exchange_read compares the reader's line count
// with it, so a maker that writes more or fewer fails its own benchmark.
constexpr int transactions = 1'000'000;

// Each file maker starts its own generator from this fixed seed, so adding or reordering
// benchmarks leaves the other files' amounts alone. The text runs from 0.00 to 4999.99 without a
// sign; the makers put the minus in front where the format wants one.
struct amounts {
    std::mt19937 random{20240301};
    std::string next() {
        char text[32];
        std::snprintf(text, sizeof text, "%d.%02d", static_cast<int>(random() % 5000),
                      static_cast<int>(random() % 100));
        return text;
    }
};

const std::string& standard_file() {
    // Filled on the first call and kept until the program ends, so repeated runs of a benchmark
    // share the same bytes. The other makers work the same way.
    static const std::string data = [] {
        amounts a;
        std::string d = "ACC,1\nOPEN,1\nHEAD,1\n";
        for (int i = 0; i < transactions; ++i)
            d += "HIST,202403" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28) + ",0,-" + a.next() +
                 ",POS PURCHASE SHOP " + std::to_string(i % 977) + ",CARD 1234 REF " + std::to_string(i) + "\n";
        return d + "CLOSE,1\n";
    }();
    return data;
}

// Two digits from 01 to 28, a valid day in any month: i = 8 gives "09", i = 9 gives "10", and i =
// 28 starts again at "01".
std::string day(int i) { return (i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28); }

const std::string& ofx_file() {
    static const std::string data = [] {
        amounts a;
        std::string d =
            "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD"
            "<BANKACCTFROM><ACCTID>1</BANKACCTFROM><BANKTRANLIST>\n";
        // Value elements such as TRNAMT stay unclosed, as the SGML form of OFX allows, and only
        // the enclosing elements get an end tag.
        for (int i = 0; i < transactions; ++i)
            d += "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>202403" + day(i) + "\n<TRNAMT>-" + a.next() + "\n<FITID>" +
                 std::to_string(i) + "\n<NAME>POS PURCHASE SHOP " + std::to_string(i % 977) + "\n<MEMO>CARD 1234 REF " +
                 std::to_string(i) + "\n</STMTTRN>\n";
        return d + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    }();
    return data;
}

const std::string& qif_file() {
    static const std::string data = [] {
        amounts a;
        std::string d = "!Type:Bank\n";
        // The day comes first. From the thirteenth record, 13/03/2024, the days rule out a
        // month-first reading. A lone ^ ends each record.
        for (int i = 0; i < transactions; ++i)
            d += "D" + day(i) + "/03/2024\nT-" + a.next() + "\nPPOS PURCHASE SHOP " + std::to_string(i % 977) +
                 "\nMCARD 1234 REF " + std::to_string(i) + "\n^\n";
        return d;
    }();
    return data;
}

const std::string& camt_file() {
    static const std::string data = [] {
        amounts a;
        std::string d =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document "
            "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt><Acct><Id><IBAN>"
            "DE1</IBAN></Id></Acct>\n";
        // The amount carries no sign here: DBIT is what marks it as spending, so the reader has to
        // combine two elements.
        for (int i = 0; i < transactions; ++i)
            d += "<Ntry><Amt Ccy=\"EUR\">" + a.next() +
                 "</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>2024-03-" + day(i) +
                 "</Dt></BookgDt><NtryDtls><TxDtls><RltdPties><Cdtr><Nm>SHOP " + std::to_string(i % 977) +
                 "</Nm></Cdtr></RltdPties><RmtInf><Ustrd>POS PURCHASE REF " + std::to_string(i) +
                 "</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n";
        return d + "</Stmt></BkToCstmrStmt></Document>\n";
    }();
    return data;
}

// A 100 MB export whose days stay below 13 until its last row, so that the date order is only
// told at the end of the file: the most the detection reads.
const std::string& detection_file() {
    static const std::string data = [] {
        amounts a;
        std::string d = "Date;Description;Amount;Balance\n";
        // One MiB more than the loop aims for, which covers the row that crosses the limit and the
        // closing row without a reallocation.
        d.reserve(std::size_t{101} << 20);
        // Stops by size, not by row count. 100 << 20 is 104,857,600 bytes, so file_MB, which
        // counts in units of 1e6, shows about 104.9.
        for (int i = 0; d.size() < (std::size_t{100} << 20); ++i)
            d += (i % 12 < 9 ? "0" : "") + std::to_string(1 + i % 12) + ".03.2024;SHOP " + std::to_string(i % 977) +
                 " REF " + std::to_string(i) + ";-" + a.next() + ";" + a.next() + "\n";
        return d + "15.03.2024;LAST;-1,00;1,00\n";
    }();
    return data;
}

// Hands a buffer to the inherited read_rows_from, the counterpart of the read_data step that
// exchange_read calls on the other readers.
class standard_in_memory : public standard_statement {
public:
    standard_in_memory() : standard_statement("bench.csv") {}
    void read(std::string_view data) { read_rows_from(data); }
};

// Times reading plus conversion. The statement is built anew in each iteration, so no rows carry
// over from the one before; its construction and destruction are timed too.
template <class Statement>
void exchange_read(benchmark::State& state, const std::string& data) {
    for (auto _ : state) {
        Statement statement("bench.file");
        statement.read_data(data);
        statement.convert_rows();
        benchmark::DoNotOptimize(statement.line_count());
        // A reader that drops or merges records could look fast, so a wrong count marks the run as
        // failed.
        if (statement.line_count() != transactions) state.SkipWithError("wrong line count");
    }
    // per_mb looks this counter up by name, so a benchmark without it gets no per-byte figure.
    state.counters["file_MB"] = static_cast<double>(data.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}

// The baseline that check_targets divides by. It takes the same steps as exchange_read, so the
// ratio compares like with like.
void BM_standard_bytes(benchmark::State& state) {
    // Fetched before the loop, because the first call builds the whole file and that must not be
    // timed.
    const std::string& data = standard_file();
    for (auto _ : state) {
        standard_in_memory statement;
        statement.read(data);
        statement.convert_rows();
        benchmark::DoNotOptimize(statement.line_count());
    }
    state.counters["file_MB"] = static_cast<double>(data.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}
void BM_ofx_read(benchmark::State& state) { exchange_read<ofx_statement>(state, ofx_file()); }
void BM_qif_read(benchmark::State& state) { exchange_read<qif_statement>(state, qif_file()); }
void BM_camt_read(benchmark::State& state) { exchange_read<camt_statement>(state, camt_file()); }

void BM_detect_100MB(benchmark::State& state) {
    const std::string& data = detection_file();
    for (auto _ : state) {
        const layout_proposal proposal = propose_layout(data);
        benchmark::DoNotOptimize(proposal.complete);
        // Only the last row settles the order, so this also proves that the detection got that
        // far.
        if (proposal.value.date_pattern != "dd.MM.yyyy") state.SkipWithError("the date order was not told");
    }
    state.counters["file_MB"] = static_cast<double>(data.size()) / 1e6;
}

BENCHMARK(BM_standard_bytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ofx_read)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_qif_read)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_camt_read)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_detect_100MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Seconds per megabyte of a benchmark's file.
std::optional<double> per_mb(const collecting_reporter& results, const std::string& name) {
    const auto f = results.find(name);
    // A benchmark that did not run has no result, and a size of zero would divide by zero; both
    // give an empty value.
    if (!f || !f->counters.contains("file_MB") || f->counters.at("file_MB") <= 0) return std::nullopt;
    return f->seconds / f->counters.at("file_MB");
}

// Compares time per megabyte, since the formats spend different numbers of bytes on a transaction.
// For example, 1.2 s for 200 MB against 0.3 s for 75 MB is 0.006 / 0.004 = 1.5, within the limit
// of 3. Detection has an absolute limit in seconds instead.
bool check_targets(const collecting_reporter& results) {
    target_table table;
    const auto standard = per_mb(results, "BM_standard_bytes");
    for (const char* reader : {"BM_ofx_read", "BM_qif_read", "BM_camt_read"}) {
        const auto mine = per_mb(results, reader);
        std::optional<double> times;
        if (mine && standard && *standard > 0) times = *mine / *standard;
        // Adding 3 skips "BM_". The row is entered even when times is empty.
        table.at_most(std::string(reader + 3) + " per byte / Standard Bank per byte, 1000000 transactions", times, 3,
                      "x");
    }
    table.at_most("detection of a 100 MB file", seconds_of(results, "BM_detect_100MB"), 0.5, "s");
    return table.print();
}

}  // namespace
}  // namespace lumvex::bench

int main(int argc, char** argv) { return lumvex::bench::run_and_check(argc, argv, lumvex::bench::check_targets); }
