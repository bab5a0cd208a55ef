// Pile section records of the "SECTIONS" part: the sub-readers of a section,
// the strand tables and the placement of bars and strands.
#pragma once

#include "engine/checked_array.h"
#include "model/limits.h"
#include "model/bar_placement.h"
#include "model/strand_tables.h"

namespace tarvex {

void Read_Concrete_Properties(int s);
void Read_Rebar_Properties(int s);
void Read_Strand_Properties(int s);
void Read_Elastic_Properties(int s);
void Read_Elastic_Plastic_Properties(int s);

// Ultimate strength and modulus of the strand type, diameter and area of strand
// k from its size code (inches, or metres for SI problems).
void Set_Strand_Properties(int s, int k, int type, int size);
const char* Strand_Type_Name(int type);   // "PCI 270"; "" outside 0 to 5
const char* Elastic_Shape_Name(int shape);  // "Strong H-Pile"; "" outside 1 to 6

}  // namespace tarvex
