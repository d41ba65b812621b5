# Builds the style sheet into `ui`, and those icons of the distribution's Bootstrap Icons that icons.txt lists.

set(resources ${PROJECT_SOURCE_DIR}/resources)
qt_add_resources(ui theme BASE ${resources} PREFIX / FILES ${resources}/theme.qss)

find_path(TARVEL_ICON_FOLDER plus-lg.svg PATH_SUFFIXES share/bootstrap-icons/svg REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${resources}/icons.txt)
file(STRINGS ${resources}/icons.txt icons)
list(REMOVE_DUPLICATES icons)
list(TRANSFORM icons REPLACE ".+" "${TARVEL_ICON_FOLDER}/\\0.svg")
qt_add_resources(ui icons BASE ${TARVEL_ICON_FOLDER} PREFIX /icons FILES ${icons})
