#pragma once

// A gate's paying rate: the multiplier that a passing ball pays out (1 = 100 %).
class IGetRate {
public:
    virtual ~IGetRate() = default;
    virtual float Get_Rate() = 0;
};
