#pragma once
// The reader's sections, each applied to a working store (image/fieldvaluestore.h) while its
// problems are collected; formats/yamlreader.cpp calls them in order, bands first.

#include "formats/yamlnodes.h"
#include "image/fieldvaluestore.h"

// The channels section: single channels and ranges ("10-20"), null to empty a channel.
void readChannels(YamlWalker &walker, const YamlPlace &at, FieldValueStore &store);
