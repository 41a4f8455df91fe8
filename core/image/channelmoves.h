#pragma once
// Moving channels inside the field value store: the channel table's insert and delete.
// Widget-free, so the rules can be tested on a store alone.

#include "image/fieldvaluestore.h"

// Inserts an empty channel at n (1..128): channels n..127 move one place down with all
// eleven fields and their names, the old channel 128 is dropped, and channel n becomes
// an empty channel. Numbers outside 1..128 change nothing.
void insertEmptyChannel(FieldValueStore &store, int n);

// Deletes channel n (1..128): channels n+1..128 move one place up with their names and
// channel 128 becomes an empty channel. Numbers outside 1..128 change nothing.
void deleteChannel(FieldValueStore &store, int n);
