// The frame benchmarks' own main: the usual console table, then every benchmark as a multiple
// of the floor (plainFill) measured in the same run, the PM chart's also against its own floor,
// and the goals beside their figures. With --benchmark_repetitions, each figure is the median of
// the repetitions.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Collects seconds per iteration under each benchmark's name while the library reports runs, then
// turns them into ratios when the benchmarks are done. ReportRuns fills the maps, Finalize reads
// them through median() and goal(), and main hands the reporter to RunSpecifiedBenchmarks, which
// calls both. The names tie it together: a string looked up in Finalize must equal the function
// name plus arguments that ReportRuns built, or its figure is not printed. A benchmark left out by
// a filter drops out the same way, because median() gives 0 for it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median of repetitions, when it is reported, stands for all of them.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Other aggregates, such as the mean or the standard deviation, would count as extra
            // samples; a failed run or one of zero iterations has no time to divide.
            if ((run.run_type != Run::RT_Iteration && !median) || run.iterations == 0 ||
                run.error_occurred)
                continue;
            // The key leaves out suffixes the library prints, such as "/real_time", so fullPaint
            // with 16 people is "fullPaint/people:16" however it was timed.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            if (!seconds_.count(name))
                order_.push_back(name);
            std::vector<double>& times = seconds_[name];
            // The library's median comes after the repetitions it stands for and replaces them: 2,
            // 5 and 3 us leave the single entry 3 us.
            if (median)
                times.clear();
            times.push_back(run.real_accumulated_time / double(run.iterations));
            // at() throws when the counter is absent, so a benchmark that sets "paints" must set
            // "hostPixels" too. A later run overwrites an earlier one.
            if (auto paints = run.counters.find("paints"); paints != run.counters.end())
                counters_[name] = {double(paints->second), double(run.counters.at("hostPixels"))};
            // Memory keeps the highest run, not the median. An entry here also takes the name out
            // of the list of ratios.
            if (auto peak = run.counters.find("peakMB"); peak != run.counters.end())
                peakMB_[name] = std::max(peakMB_[name], double(peak->second));
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double floor = median("plainFill");
        // Returning here skips the goals as well, even those with limits in milliseconds or
        // megabytes.
        if (floor <= 0) {
            std::printf("no plainFill in this run: no ratios\n");
            return;
        }
        std::printf("\nas multiples of plainFill, measured in this run:\n");
        for (const std::string& name : order_)
            if (!peakMB_.count(name)) // a whole process, not a frame: its figures are its own
                std::printf("  %-28s %8.2f\n", name.c_str(), median(name) / floor);
        // The PM chart against its own floor: a PM window of its client's size.
        if (double pmFloor = median("pmPlainFill"); pmFloor > 0) {
            std::printf("the PM chart as multiples of pmPlainFill:\n");
            for (const char* name :
                 {"pmFullPaint/people:16", "pmFullPaint/people:64", "pmAnimationTick", "pmDayMove"})
                if (double t = median(name); t > 0)
                    std::printf("  %-28s %8.2f\n", name, t / pmFloor);
        }
        std::printf("goals:\n");
        goal("fullPaint/people:16 / plainFill", median("fullPaint/people:16"), floor, 4);
        goal("fullPaint/people:64 / plainFill", median("fullPaint/people:64"), floor, 8);
        goal("stripPaint / plainFill", median("stripPaint"), floor, 0.5);
        const double pmFloor = median("pmPlainFill");
        goal("pmFullPaint/people:16 / pmPlainFill", median("pmFullPaint/people:16"), pmFloor, 4);
        goal("pmFullPaint/people:64 / pmPlainFill", median("pmFullPaint/people:64"), pmFloor, 8);
        goal("animationFrame / fullFrame", median("animationFrame"), median("fullFrame"), 0.1);
        goal("hostAnimationFrame / hostFullFrame", median("hostAnimationFrame"),
             median("hostFullFrame"), 0.25);
        // These are totals over the whole loop, not per iteration, so a single paint in any
        // iteration misses the goal.
        if (auto paints = counters_.find("hostMove"); paints != counters_.end())
            std::printf("  %-36s %8.0f paints, %.0f pixels  (goal: none)  %s\n", "hostMove",
                        paints->second.first, paints->second.second,
                        paints->second.first == 0 && paints->second.second == 0 ? "met"
                                                                                : "NOT MET");
        // The times are in seconds: 0.025 is printed as 25.00 ms and compared with 0.030.
        if (double start = median("startToFirstFrame"); start > 0)
            std::printf("  %-36s %8.2f ms  (goal < 30 ms)  %s\n", "startToFirstFrame", start * 1000,
                        start < 0.030 ? "met" : "NOT MET");
        if (double chart = median("queryChart4096"); chart > 0) {
            std::printf("  %-36s %8.1f ms  (goal < 150 ms)  %s\n", "queryChart4096", chart * 1000,
                        chart < 0.150 ? "met" : "NOT MET");
            const double peak = peakMB_["queryChart4096"];
            std::printf("  %-36s %8.1f MB  (goal < 100 MB)  %s\n", "queryChart4096 peak memory",
                        peak, peak < 100 ? "met" : "NOT MET");
        }
    }

private:
    // Gives 0 for a name without times, which callers take as not measured. It sorts a copy, so
    // the stored order stays; 2, 9, 3 and 4 give (3 + 4) / 2 = 3.5.
    double median(const std::string& name) const
    {
        auto found = seconds_.find(name);
        if (found == seconds_.end())
            return 0;
        std::vector<double> v = found->second;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

    // Prints nothing when either figure is missing. A value of 6 us on a base of 2 us is 3, which
    // meets a limit of 4; a ratio equal to the limit still passes.
    static void goal(const char* what, double value, double base, double limit)
    {
        if (value <= 0 || base <= 0)
            return;
        const double ratio = value / base;
        std::printf("  %-36s %8.3f     (goal <= %g)  %s\n", what, ratio, limit,
                    ratio <= limit ? "met" : "NOT MET");
    }

    // Names in the order first reported; the maps alone would list them alphabetically.
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> seconds_;
    std::map<std::string, double> peakMB_;
    std::map<std::string, std::pair<double, double>> counters_; // paints and host pixels
};

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv, so it must run before the check for
    // leftovers.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The programs find their movie and sounds in the folder they start in.
    if (chdir(WAVELORE_MEDIA_DIR) != 0)
        std::printf("no folder %s: the chart runs without its movie\n", WAVELORE_MEDIA_DIR);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
