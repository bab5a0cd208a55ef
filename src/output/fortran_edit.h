// Fortran-style editing of numbers: the Fw.d, Ew.d and Iw layouts that every
// report line, plot record and runtime message uses.
//
// Rounding is half away from zero on the exact decimal value of the double; a
// number that does not fit its width becomes a field of w asterisks, so that
// records keep their layout.
#pragma once

#include <cstdint>
#include <string>

namespace tarvex {

std::string Edit_F(double x, int w, int d);  // Fw.d; "ddd." for d = 0
std::string Edit_E(double x, int w, int d);  // Ew.d with a 0.ddd mantissa, "E+xx"
std::string Edit_I(int64_t n, int w);        // Iw, right-justified

// Fw.d and Ew.d written into out[0..w-1], without a string of their own.
void Edit_F_Into(char* out, double x, int w, int d);
void Edit_E_Into(char* out, double x, int w, int d);
// One blank, then Fw.d or Ew.d: w + 1 characters.
std::string Blank_Edit_F(double x, int w, int d);
std::string Blank_Edit_E(double x, int w, int d);

// The same layouts with the digits always taken from the full decimal expansion
// of the double: the reference the editing above must equal for every value.
std::string Edit_F_Exact(double x, int w, int d);
std::string Edit_E_Exact(double x, int w, int d);

// The same layouts with the nearest digits taken as where the standard library
// has no floating-point std::to_chars (exact scaled integers, else the C
// library's %f and %e): they must equal Edit_F and Edit_E for every value.
std::string Edit_F_Portable(double x, int w, int d);
std::string Edit_E_Portable(double x, int w, int d);

// The same layouts without the fast integer digits of the report's fields
// (nearest digits of the standard library, and the exact path at ties): the
// path every value took before, kept to compare the fast one with.
std::string Edit_F_General(double x, int w, int d);
std::string Edit_E_General(double x, int w, int d);

}  // namespace tarvex
