#pragma once

#include <QString>

// What the maker hands the program with its other data: the texts of the about box, the emblem
// and the addresses. The program's own title and version are not among them.
struct MakerInfo {
    QString noticeLine;   // under the emblem
    QString makerLine;    // under the version
    QString noticeText;   // three lines at the foot of the box
    QString emblem;       // name of the embedded picture
    QString webAddress;   // the maker's web page, shown as a link
    QString mailAddress;  // "mailto:" and the maker's e-mail address, shown as a link
    QString helpAddress;  // the installed user guide's first page, which "&Nápověda..." opens
};

MakerInfo hexoraMaker();
