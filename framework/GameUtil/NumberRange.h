#pragma once

#include <string>
#include <vector>

namespace KiboUtils::GameUtil {

// A named integer range whose ends are never equal.
class NumberRange {
public:
    enum class ComparisonMethod { EQ_MIN_ONLY = 0, EQ_MAX_ONLY = 1, EQ_NONE = 2, EQ = 3 };

    NumberRange() : NumberRange(0, 1) {}
    NumberRange(int min, int max, std::string name = "unnamed");

    int min() const { return nrMin; }
    int max() const { return nrMax; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool verify(int nr, ComparisonMethod method) const;
    // Every integer from the smaller end to the larger, ascending.
    std::vector<int> getArray() const;
    std::string ToString() const;

private:
    int nrMin;
    int nrMax;
    std::string name_;
};

}  // namespace KiboUtils::GameUtil
