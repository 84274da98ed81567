/*
 * Defines the shared sender pointer, which starts out null.
 */
#include "tarno_valis_common/zt_msg_sender.h"

ZT_Msg_Sender *g_msg_sender = nullptr;
