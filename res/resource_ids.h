#pragma once

#define IDI_VEXMIRA 1
#define IDB_DONATION 101
