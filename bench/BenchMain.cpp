// The benchmarks' main: Google Benchmark's own, with the display reporter
// wrapped so that the "min" aggregate row gives the rate of its best time.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A statistic is applied to every counter alike, so "min" would pair the best
// time with the lowest rate of all runs. The rate that belongs with the best
// time: spins_per_second counts one spin an iteration, so it is one over the
// row's time per iteration.
class BestRunRates : public benchmark::BenchmarkReporter {
public:
    explicit BestRunRates(benchmark::BenchmarkReporter* inner) : inner_(inner) {}

    bool ReportContext(const Context& context) override { return inner_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> out = runs;
        for (Run& r : out) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "min") continue;
            const double perIteration = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            for (auto& [name, counter] : r.counters)
                if (name == "spins_per_second" && perIteration > 0) counter.value = 1 / perIteration;
        }
        inner_->ReportRuns(out);
    }
    void Finalize() override { inner_->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> inner_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BestRunRates display(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&display);
    benchmark::Shutdown();
    return 0;
}
