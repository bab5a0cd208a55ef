// Elementary functions of the engine, the same bits on every platform.
//
// Two C libraries may round sin, atan or pow differently in the last bit, and
// a last bit can reach a printed digit. Every elementary function whose result
// reaches an output is computed here from the operations IEEE 754 rounds
// correctly everywhere (+, -, *, /, sqrt), so the native and the WebAssembly
// engines print the same report. Each is accurate to within 1 ulp over the
// arguments the engine uses (the trigonometric functions for |x| below
// 1.6E+06 rad; beyond, still the same bits everywhere); the special values
// (zeros, infinities, NaN) are those of the C library.
#pragma once

namespace tarvex {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Atan(double x);
double Asin(double x);
double Exp(double x);
double Log(double x);
double Log10(double x);
double Pow(double x, double y);
// Pow with its exact products split into halves (Dekker), never by a fused
// multiply-add: what a processor without one, or WebAssembly, computes. Pow
// takes the fused product where the processor has it; both give the same bits.
double Pow_By_Split_Products(double x, double y);
double Tanh(double x);
double Hypot(double x, double y);

}  // namespace tarvex
