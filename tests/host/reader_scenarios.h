// Scenario lines that tests of the headless host and of the real window both run.
#pragma once

#include <string>

// The flag of France shown by the picture entry point, and copied through the copy dialog with
// the media chosen: its caption and the picture itself go to the clipboard.
inline const std::string kCopyThePictureOfFrance =
    "call picture \"id=flag-france md=FLAG viewer=5\" as pic\n"
    "find caption=Copy in $host as copy\n"
    "clickw $copy\n"
    "click 295 230\n"
    "find caption=CopyWindow as dialog\n"
    "find id=1 in $dialog as ok\n"
    "clickw $ok\n";
