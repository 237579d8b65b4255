#pragma once

#include <string>

// A number as people write it: no exponent, the shortest digits that read
// back as the same value, thousands grouped with commas ("10,000,000",
// "0.0001", "2,278.1"). Not-a-number and infinities read "nan", "inf", "-inf".
std::string HumanNumber(double value);
std::string HumanNumber(float value);

// The double nearest the float's own shortest digits, so that a float shows
// in JSON as it reads (522.7836, not 522.7835693359375).
double AsWritten(float value);
