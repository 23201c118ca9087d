#pragma once
// Where local date and time come from: the machine's clock, or a fake one that tests set and advance.
#include "engine/platform/DateTime.h"

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;  // local time
};

class RealDeviceClock : public DeviceClock {
public:
    DateTime Now() const override;
};

class FakeDeviceClock : public DeviceClock {
public:
    explicit FakeDeviceClock(DateTime start = {2024, 1, 1}) { Set(start); }
    DateTime Now() const override;
    void Set(const DateTime& t);
    void Advance(double seconds) { seconds_ += seconds; }  // fractions add up

private:
    double seconds_ = 0;  // since DateTime::Min()
};

}  // namespace engine
