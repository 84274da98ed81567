// Registers the classic visual controls with the control factory.
#pragma once

void register_classic_controls();
