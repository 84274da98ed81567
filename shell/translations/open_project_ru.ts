<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZT_Open_Project</name>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Beim Speichern gehen diese Änderungen verloren.</source>
        <translation>Файл проекта был изменён другой программой после открытия. При сохранении эти изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Trotzdem speichern</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message>
        <source>Unter anderem Namen speichern</source>
        <translation>Сохранить под другим именем</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Projekt speichern unter</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>%1 Projekt (*.ztp)</source>
        <translation>Проект %1 (*.ztp)</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, überschreiben?</source>
        <translation>Файл уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Ошибка при сохранении файла: </translation>
    </message>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das automatische Speichern schreibt nicht über diese Änderungen; speichern Sie selbst (Strg+S).</source>
        <translation>Файл проекта был изменён другой программой после открытия. Автоматическое сохранение не записывает поверх этих изменений; сохраните проект сами (Ctrl+S).</translation>
    </message>
</context>
</TS>
