<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_DMX</name>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neuer Adapter</source>
        <translation>Новый адаптер</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Modus</source>
        <translation>Режим перетаскивания</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in die Anzeige ziehen:</source>
        <translation>Перетащите переменные в список:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Kanäle neu nummerieren</source>
        <translation>Перенумеровать каналы</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Адаптер</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Empfangen</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Beim Start initialisieren</source>
        <translation>Инициализировать при запуске</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Anfügen</source>
        <translation>Добавить в конец</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Действительно удалить записи?</translation>
    </message>
    <message>
        <source>Neu nummerieren</source>
        <translation>Перенумеровать</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Поз.</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port (10001)</source>
        <translation>Порт (10001)</translation>
    </message>
</context>
</TS>
