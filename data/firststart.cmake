# Writes the first-start settings file unless one exists already.
# Usage: cmake -DSETTINGS_FILE=<path> -P firststart.cmake
if(NOT SETTINGS_FILE)
  message(FATAL_ERROR "SETTINGS_FILE is not set")
endif()
if(NOT EXISTS "${SETTINGS_FILE}")
  file(WRITE "${SETTINGS_FILE}" "[SYS]\r\nFirstRun=YES\r\n")
endif()
