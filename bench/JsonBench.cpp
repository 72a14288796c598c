// JSON text to Value and back for a document of about 1 MB.

#include <benchmark/benchmark.h>

#include <string>

#include "rt/core/Json.h"

namespace {
std::string makeDocument() {
    rt::Value root = rt::Value::object();
    rt::Value rows = rt::Value::array();
    // Writing out the whole document to measure it is slow, so the size is tested once per 500
    // rows. The text may pass 1 MiB by up to one batch, and i caps it at 100,000 rows.
    for (int i = 0; rt::json::stringify(root).size() < (1u << 20) && i < 100000; i += 500) {
        for (int j = 0; j < 500; ++j) {
            rt::Value row = rt::Value::object();
            row.set("id", i + j);
            row.set("name", "machine_" + std::to_string(i + j));
            row.set("weight", (i + j) * 0.25);
            row.set("reels", rt::Value::array({1, 2, 3, 997, 999}));
            rows.push(row);
        }
        // Set within the loop so that the next size test counts the new rows.
        root.set("rows", rows);
    }
    return rt::json::stringify(root);
}

const std::string& document() {
    // Built on the first call and shared by both benchmarks, which call it before their loops to
    // keep the building untimed.
    static const std::string doc = makeDocument();
    return doc;
}

void BM_JsonParse(benchmark::State& state) {
    const auto& doc = document();
    for (auto _ : state) {
        auto r = rt::json::parse(doc);
        benchmark::DoNotOptimize(r.value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);

void BM_JsonStringify(benchmark::State& state) {
    auto v = rt::json::parse(document()).value;
    for (auto _ : state) {
        auto s = rt::json::stringify(v);
        benchmark::DoNotOptimize(s);
    }
    // The rate counts the length of the source text, itself made by stringify, not that of s.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_JsonStringify)->Unit(benchmark::kMillisecond);
}  // namespace
