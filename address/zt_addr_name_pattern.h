// Names with number placeholders for groups and addresses made or renamed
// several at a time: "%1" stands for the main group, "%2" for the middle
// group, "%3" for the sub group.
#pragma once

#include <QString>

#include "model/zt_addr.h"

// The pattern with every "%1" .. "%<places>" replaced by the address's
// numbers in decimal (places 1: main group only; 2: and the middle group;
// 3: all three). One pass from left to right: a number put in never forms
// a placeholder with the text around it.
QString fill_addr_name(const QString &pattern, const ZT_Addr &addr, int places);
