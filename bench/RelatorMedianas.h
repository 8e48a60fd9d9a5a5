#pragma once
// A console reporter that also keeps the median time of each benchmark, so that a benchmark's main can
// print ours / baseline ratios measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RelatorMedianas : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianas;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                medianas[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Median of `nosso` over median of `base`; -1 when either did not run.
    double Razao(const std::string& nosso, const std::string& base) const
    {
        const auto n = medianas.find(nosso), b = medianas.find(base);
        return (n != medianas.end() && b != medianas.end() && b->second > 0) ? n->second / b->second : -1.0;
    }
};
