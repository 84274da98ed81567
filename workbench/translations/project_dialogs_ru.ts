<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Project_Open</name>
    <message>
        <source>Projekte verwalten</source>
        <translation>Управление проектами</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Dateimanager öffnen</source>
        <translation>Открыть файловый менеджер</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Projekt Umbenennen</source>
        <translation>Переименовать проект</translation>
    </message>
    <message>
        <source>In neues Projekt kopieren</source>
        <translation>Копировать в новый проект</translation>
    </message>
    <message>
        <source>Projekt löschen</source>
        <translation>Удалить проект</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Originalname</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Sicherungskopien anzeigen</source>
        <translation>Показать резервные копии</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 Projekt (*.ztp)</source>
        <translation>Проект %1 (*.ztp)</translation>
    </message>
    <message>
        <source>Backups können nicht geöffnet werden, bitte kopieren Sie die Datei vorher (rechte Maustaste - kopieren)</source>
        <translation>Резервные копии нельзя открыть, сначала скопируйте файл (правая кнопка мыши - копировать)</translation>
    </message>
    <message>
        <source>Auswahl darf nicht leer sein.</source>
        <translation>Ничего не выбрано.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</source>
        <translation>Проект уже открыт и не может быть перезаписан.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Projekt bereits vorhanden!</source>
        <translation>Проект уже существует!</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Fehler beim Umbenennen des Projektes!</source>
        <translation>Ошибка при переименовании проекта!</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren des Projektes!</source>
        <translation>Ошибка при копировании проекта!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Ошибка при сохранении файла: </translation>
    </message>
    <message>
        <source>Projekt wirklich löschen?</source>
        <translation>Действительно удалить проект?</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Projektes</source>
        <translation>Ошибка при удалении проекта</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, überschreiben?</source>
        <translation>Файл уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Datei: </source>
        <translation>Ошибка при копировании файла: </translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Перезаписать локальный проект?</translation>
    </message>
    <message>
        <source>Projekt erfolgreich aus Archiv kopiert</source>
        <translation>Проект скопирован из архива</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Projekt aus Archiv holen</source>
        <translation>Взять проект из архива</translation>
    </message>
    <message>
        <source>Projekt in Archiv kopieren</source>
        <translation>Копировать проект в архив</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Projekt_New</name>
    <message>
        <source>Projekteigenschaften</source>
        <translation>Свойства проекта</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Projekt als geändert markieren bei Änderung an der APP:</source>
        <translation>Отмечать проект изменённым при изменениях в приложении:</translation>
    </message>
    <message>
        <source>Bei Änderung Uhren</source>
        <translation>При изменении часов</translation>
    </message>
    <message>
        <source>Bei Änderung Szenen</source>
        <translation>При изменении сцен</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Projekt ID</source>
        <translation>ID проекта</translation>
    </message>
</context>
<context>
    <name>ZT_Project_Files</name>
    <message>
        <source>Name darf nicht leer sein.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Name darf keine Pfadzeichen enthalten.</source>
        <translation>Имя не должно содержать символы пути.</translation>
    </message>
    <message>
        <source>Projekt ist bereits geöffnet und kann nicht überschrieben werden.</source>
        <translation>Проект уже открыт и не может быть перезаписан.</translation>
    </message>
    <message>
        <source>Datei bereits vorhanden, soll diese wirklich überschrieben werden? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Файл уже существует. Действительно перезаписать его? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei</source>
        <translation>Ошибка при удалении файла</translation>
    </message>
    <message>
        <source>Projekt bereits vorhanden!</source>
        <translation>Проект уже существует!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei: </source>
        <translation>Ошибка при сохранении файла: </translation>
    </message>
</context>
</TS>
