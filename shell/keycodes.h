// The key codes that the windows pass on to the chart markers and to help:
// the virtual key codes the markers were designed for, whatever the toolkit.
#pragma once

constexpr int VkShift = 16;
constexpr int VkControl = 17;
constexpr int VkMenu = 18; // Alt
constexpr int VkPageUp = 33;
constexpr int VkPageDown = 34;
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
constexpr int VkF1 = 112;
