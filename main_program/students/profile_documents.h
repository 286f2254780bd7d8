#pragma once
#include "docs/document.h"
#include "printing/whole_class.h"
#include "printing/school_particulars.h"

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
    TwoToAPage,  // every profile followed by three empty lines, a page break after every second (the last included)
};

// One student's profile at the cursor: the school header, "STUDENT
// PROFILE", the name line, the personal-particulars table and the health
// table.
void typeProfile(docs::Document& doc, const printing::SchoolParticulars& school, const ProfileValues& student);

// The item of the whole-class profiles: the profile and three empty lines.
void typeProfileOfClass(docs::Document& doc, const printing::SchoolParticulars& school, const ProfileValues& student);

// The whole-class run of profiles (A4, Tahoma 14, two to a page) and the
// name it is handed over under.
printing::WholeClassRun profilesRun(const QString& classSec);

// The student profile document (A4, Tahoma): Current is one profile and an
// empty line; TwoToAPage is the whole-class document of profilesRun.
docs::Document profileDocument(const printing::SchoolParticulars& school, const std::vector<ProfileValues>& students,
                               ProfileLayout layout);

// The student profile register (legal, landscape): the school header,
// "STUDENT PROFILE" and one table row per student with nine columns.
docs::Document profileRegister(const printing::SchoolParticulars& school, const std::vector<ProfileValues>& students);

} // namespace students
