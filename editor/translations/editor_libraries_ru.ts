<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_GUI_Library_Base</name>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Datei(en) bereits vorhanden, überschreiben?</source>
        <translation>Файл(ы) уже существуют. Перезаписать?</translation>
    </message>
    <message>
        <source>Fehler beim Import der Datei</source>
        <translation>Ошибка при импорте файла</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei</source>
        <translation>Ошибка при удалении файла</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Image</name>
    <message>
        <source>Auswahl Grafik</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Neue Grafiken importieren</source>
        <translation>Импортировать новые изображения</translation>
    </message>
    <message>
        <source>Ausgewählte Grafiken löschen</source>
        <translation>Удалить выбранные изображения</translation>
    </message>
    <message>
        <source>Grafiken auf Verwendung prüfen</source>
        <translation>Проверить использование изображений</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>V</source>
        <translation>И</translation>
    </message>
    <message>
        <source>Auflösung BxH</source>
        <translation>Разрешение ШxВ</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Grafiken wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Действительно удалить изображения? Отменить это действие нельзя.</translation>
    </message>
    <message>
        <source>Auswahl Grafiken</source>
        <translation>Выбор изображений</translation>
    </message>
    <message>
        <source>Grafiken (*.png *.jpg *.gif)</source>
        <translation>Изображения (*.png *.jpg *.gif)</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Lng</name>
    <message>
        <source>Auswahl Sprachdateien</source>
        <translation>Выбор языковых файлов</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Текущий язык</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Zeile anfügen</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Fügt eine neue leere Zeile ein</source>
        <translation>Добавляет новую пустую строку</translation>
    </message>
    <message>
        <source>Ausgangstext</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Übersetzung</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Удалить выбранное</translation>
    </message>
    <message>
        <source>Löscht aktuelle Zeile</source>
        <translation>Удаляет текущую строку</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Neue Texte aus der Visu anfügen</source>
        <translation>Добавить новые тексты из визуализации</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>LC</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name GR</source>
        <translation>Имя DE</translation>
    </message>
    <message>
        <source>de	Deutsch (Deutsch)</source>
        <translation>de	немецкий (Deutsch)</translation>
    </message>
    <message>
        <source>en	Englisch (English)</source>
        <translation>en	английский (English)</translation>
    </message>
    <message>
        <source>fr	Französisch (français)</source>
        <translation>fr	французский (français)</translation>
    </message>
    <message>
        <source>es	Spanisch (español)</source>
        <translation>es	испанский (español)</translation>
    </message>
    <message>
        <source>it	Italienisch (italiano)</source>
        <translation>it	итальянский (italiano)</translation>
    </message>
    <message>
        <source>Weitere Sprachen</source>
        <translation>Другие языки</translation>
    </message>
    <message>
        <source>Sprache bereits vorhanden</source>
        <translation>Язык уже существует</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Ошибка при сохранении файла</translation>
    </message>
    <message>
        <source>Ursprungstext</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Ошибка при открытии файла</translation>
    </message>
    <message>
        <source>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Действительно удалить элемент? Отменить это действие нельзя.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie erst einen Eintrag aus der Liste</source>
        <translation>Сначала выберите запись в списке</translation>
    </message>
    <message>
        <source>Auswahl Sprachdatei</source>
        <translation>Выбор языкового файла</translation>
    </message>
    <message>
        <source>Ausgewählte Sprache wird mit Inhalt der Datei überschrieben, fortfahren?</source>
        <translation>Выбранный язык будет перезаписан содержимым файла. Продолжить?</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Ошибка при чтении файла</translation>
    </message>
    <message>
        <source>Anzahl der importierten Texte:</source>
        <translation>Количество импортированных текстов:</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Wav</name>
    <message>
        <source>Auswahl Audiodatei</source>
        <translation>Выбор звукового файла</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Neue Dateien importieren</source>
        <translation>Импортировать новые файлы</translation>
    </message>
    <message>
        <source>Ausgewählte Dateien löschen</source>
        <translation>Удалить выбранные файлы</translation>
    </message>
    <message>
        <source>Dateien auf Verwendung prüfen</source>
        <translation>Проверить использование файлов</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>V</source>
        <translation>И</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Ausgewählte Audiodateien wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Действительно удалить выбранные звуковые файлы? Отменить это действие нельзя.</translation>
    </message>
    <message>
        <source>Auswahl Adiodatei</source>
        <translation>Выбор звукового файла</translation>
    </message>
    <message>
        <source>Klänge (*.wav)</source>
        <translation>Звуки (*.wav)</translation>
    </message>
</context>
</TS>
