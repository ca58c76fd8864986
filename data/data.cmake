# Build-time data: the shipped dictionary, made from the system's English word
# list by the dictionary builder, installed as DICT/HASH and DICT/DARIVIDI.DIC.
set(DV_WORDLIST "/usr/share/dict/american-english" CACHE FILEPATH
    "Word list the shipped dictionary is built from")
if(EXISTS "${DV_WORDLIST}")
  set(dv_dict_dir "${CMAKE_BINARY_DIR}/DICT")
  add_custom_command(
    OUTPUT "${dv_dict_dir}/HASH" "${dv_dict_dir}/DARIVIDI.DIC"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dv_dict_dir}"
    COMMAND darividi-dict "${DV_WORDLIST}" "${dv_dict_dir}"
            --left-out "${CMAKE_BINARY_DIR}/DICT-left-out.txt"
    DEPENDS darividi-dict "${DV_WORDLIST}"
    COMMENT "Building the dictionary from ${DV_WORDLIST}"
    VERBATIM)
  add_custom_target(dictionary ALL DEPENDS "${dv_dict_dir}/HASH" "${dv_dict_dir}/DARIVIDI.DIC")
  install(FILES "${dv_dict_dir}/HASH" "${dv_dict_dir}/DARIVIDI.DIC" DESTINATION DICT)
else()
  message(WARNING "No word list at ${DV_WORDLIST} (Debian package wamerican): "
                  "the home gets no dictionary")
endif()

# DARIVIDI.KEY, the macro names of the keys, written from the text list the
# home also ships (KEYNAMES.TXT) by the tool installed beside the editor.
set(dv_key_names "${CMAKE_BINARY_DIR}/DARIVIDI.KEY")
add_custom_command(
  OUTPUT "${dv_key_names}"
  COMMAND darividi-keys "${CMAKE_SOURCE_DIR}/data/KEYNAMES.TXT" "${dv_key_names}"
  DEPENDS darividi-keys "${CMAKE_SOURCE_DIR}/data/KEYNAMES.TXT"
  COMMENT "Writing DARIVIDI.KEY from KEYNAMES.TXT"
  VERBATIM)
add_custom_target(key_names ALL DEPENDS "${dv_key_names}")
install(FILES "${dv_key_names}" DESTINATION .)

# An installed home has every settings and key-binding file compiled, so the
# setup menu offers all shipped key files from the first run. The compile-all
# run reads its trace question from standard input; /dev/null answers no.
install(CODE "execute_process(COMMAND \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/darividi\" -F
                              INPUT_FILE /dev/null OUTPUT_QUIET RESULT_VARIABLE rc)
              if(NOT rc EQUAL 0)
                message(FATAL_ERROR \"compiling the shipped configuration failed (\${rc})\")
              endif()")

# The program carries the shipped string file as its built-in texts
# (config/builtin_strings.h): a string file of an earlier release, which ends
# before the texts added since, takes those from the program.
set(dv_strings "${CMAKE_SOURCE_DIR}/data/DARIVIDI.STR")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${dv_strings}")
file(READ "${dv_strings}" dv_strings_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," dv_strings_bytes "${dv_strings_hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       dv_strings_bytes "${dv_strings_bytes}")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/builtin_string_file.cpp" @ONLY CONTENT
"// Generated from data/DARIVIDI.STR by data/data.cmake.
#include \"config/builtin_strings.h\"

namespace dv {

std::string_view BuiltInStringFile() {
  static constexpr unsigned char kBytes[] = {
@dv_strings_bytes@
  };
  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};
}

}  // namespace dv
")
target_sources(darividi_core PRIVATE "${CMAKE_BINARY_DIR}/generated/builtin_string_file.cpp")
