#pragma once
#include "docs/document.h"
#include "students/program_context.h"

#include <QString>
#include <vector>

namespace students {

// One student's particulars as the profile printouts print them (texts as
// shown or stored; an empty value prints nothing after its label).
struct ProfileValues {
    QString StudentName, ClassSec, Roll, AdmNo;
    QString Sex, DOB, House, MotherName, FatherName, Mobile, Address;
    QString Height, Weight, BloodGroup, VisionL, VisionR, DentalHygiene;
    QString CasteCategory, Religion;
};

enum class ProfileLayout {
    Current,     // one profile, then one empty line
    TwoToAPage,  // every profile followed by three empty lines, a page break after every second
};

// The student profile document (A4, Tahoma): per student the school header,
// "STUDENT PROFILE", the name line, the personal-particulars table and the
// health table.
docs::Document profileDocument(const SchoolHeader& school, const std::vector<ProfileValues>& students,
                               ProfileLayout layout);

// The student profile register (legal, landscape): the school header,
// "STUDENT PROFILE" and one table row per student with nine columns.
docs::Document profileRegister(const SchoolHeader& school, const std::vector<ProfileValues>& students);

} // namespace students
