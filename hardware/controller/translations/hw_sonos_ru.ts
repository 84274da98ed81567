<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Sonos</name>
    <message>
        <source>SONOS</source>
        <translation>SONOS</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Новая / Добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</source>
        <translation>Перетащите переменные на устройство, имя меняется двойным щелчком:</translation>
    </message>
    <message>
        <source>Name Zone</source>
        <translation>Имя зоны</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Adresse Kommentar</source>
        <translation>Комментарий адреса</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Телеграмма</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Телеграмма 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Телеграмма 0</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play/Pause toggle</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <source>Volume Wert</source>
        <translation>Значение громкости</translation>
    </message>
    <message>
        <source>Volume absolut</source>
        <translation>Абсолютная громкость</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Gerät/Adressen wirklich löschen?</source>
        <translation>Действительно удалить устройство/адреса?</translation>
    </message>
</context>
</TS>
