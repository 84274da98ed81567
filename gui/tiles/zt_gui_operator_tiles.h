// Registers the operator tiles of this folder with the control factory.
#pragma once

void register_operator_tiles();
