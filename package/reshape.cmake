# Run by CPack before it packs the staged tree: gives the installed home the
# package's shape. The files a sysop edits move to /etc/opt/darividi (dpkg keeps
# them over upgrades as conffiles) and the home links to them; the compiled
# configuration and the string index are left out, since postinst builds them
# (a shipped compiled file could look newer than a sysop's edited source).
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(src "${CPACK_DARIVIDI_SOURCE_DIR}")
set(home "${stage}/opt/darividi")
set(etc "${stage}/etc/opt/darividi")
set(doc "${stage}/usr/share/doc/darividi")
set(control "${CPACK_PACKAGE_DIRECTORY}/control")

file(GLOB compiled "${home}/CONFIG/*.SET" "${home}/CONFIG/*.KBD" "${home}/DARIVIDI.IDX")
file(REMOVE ${compiled})

file(MAKE_DIRECTORY "${etc}")
file(RENAME "${home}/CONFIG" "${etc}/CONFIG")
file(CREATE_LINK /etc/opt/darividi/CONFIG "${home}/CONFIG" SYMBOLIC)
# Every data file beside the programs (the programs' names hold no dot); the
# macro key names DARIVIDI.KEY too, which a sysop writes again with darividi-keys.
file(GLOB editable LIST_DIRECTORIES false RELATIVE "${home}" "${home}/*.*")
foreach(name IN LISTS editable)
  file(RENAME "${home}/${name}" "${etc}/${name}")
  file(CREATE_LINK "/etc/opt/darividi/${name}" "${home}/${name}" SYMBOLIC)
endforeach()

file(GLOB_RECURSE conffiles RELATIVE "${stage}" "${etc}/*")
list(SORT conffiles)
list(TRANSFORM conffiles PREPEND /)
list(JOIN conffiles "\n" conffile_lines)
file(WRITE "${control}/conffiles" "${conffile_lines}\n")
list(JOIN conffiles " " DV_CONFFILES)
configure_file("${src}/package/postinst.in" "${control}/postinst" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

# What the nodes write lies in the state directory (postinst gives it to the
# group darividi); the home names it with a link, and nothing else in the home
# or in /etc/opt/darividi is the group's to write.
file(MAKE_DIRECTORY "${stage}/var/lib/darividi")
file(CREATE_LINK /var/lib/darividi "${home}/STATE" SYMBOLIC)

file(MAKE_DIRECTORY "${stage}/usr/bin")
foreach(program darividi darividi-dict darividi-keys)
  file(CREATE_LINK "/opt/darividi/${program}" "${stage}/usr/bin/${program}" SYMBOLIC)
endforeach()

file(MAKE_DIRECTORY "${stage}/usr/share/man/man1")
file(GLOB pages "${home}/man/man1/*.1")
foreach(page IN LISTS pages)
  get_filename_component(name "${page}" NAME)
  execute_process(COMMAND gzip -9n -c "${page}" OUTPUT_FILE "${stage}/usr/share/man/man1/${name}.gz"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE "${home}/man")

file(MAKE_DIRECTORY "${doc}/examples")
file(COPY "${src}/package/copyright" "${src}/docs/HOSTS.md" DESTINATION "${doc}")
execute_process(COMMAND gzip -9n -c "${src}/package/changelog" OUTPUT_FILE "${doc}/changelog.gz"
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB samples "${src}/extras/host-*.sh")
file(COPY ${samples} DESTINATION "${doc}/examples")
file(COPY "${src}/package/lintian-overrides" DESTINATION "${stage}/usr/share/lintian/overrides")
file(RENAME "${stage}/usr/share/lintian/overrides/lintian-overrides"
            "${stage}/usr/share/lintian/overrides/darividi")
