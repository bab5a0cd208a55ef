// The input stage after reading: the layer tops, the echo of the input data
// into the output report with its checks, and the conversion to internal units.
// After it the problem record is read-only.
#pragma once

namespace tarvex {

// Every layer starts where the one above ends, the first at the ground surface
// (XLayerTop(1) = XGround, XLayerTop(k+1) = XLayerBottom(k)).
void Make_Layer_Tops_Contiguous();

// Writes the whole problem into the output report in input units, completes the
// values the analysis derives from it (the replacement of
// a negative convergence tolerance, the p-y output depths kept within the soil
// along the pile, the LRFD factored loads) and checks it: the first failed check
// writes its block right after the echo of its data and stops the run.
void Echo_And_Check_Input();

// US customary input in pounds and inches (lengths, depths, strengths of soil,
// unit weights); SI and generic input is left as given. Called once, after the echo.
void Convert_Input_Units();

}  // namespace tarvex
