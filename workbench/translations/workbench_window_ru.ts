<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_Init_Gui</name>
    <message>
        <source>Neu</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Projekt schließen</source>
        <translation>Закрыть проект</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Steuerung
konfigurieren</source>
        <translation>Настройка
контроллера</translation>
    </message>
    <message>
        <source>Programm
Logikfunktionen</source>
        <translation>Программа
логические функции</translation>
    </message>
    <message>
        <source>Layout
Visualisierung</source>
        <translation>Макет
визуализация</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Мониторинг данных</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Toolbar ein- ausblenden</source>
        <translation>Показать/скрыть панель</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Klänge</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Sprachen</source>
        <translation>Пользовательские языки</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Соединить</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Показать значения</translation>
    </message>
    <message>
        <source>Ausgänge auf doppelte Verwendung prüfen</source>
        <translation>Проверить выходы на повторное использование</translation>
    </message>
    <message>
        <source>Auf ungültige Adressen prüfen</source>
        <translation>Проверить на недопустимые адреса</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Выровнять по верхнему краю</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Выровнять по нижнему краю</translation>
    </message>
    <message>
        <source>Aufteilen Horizontal</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>Aufteilen Vertikal</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>Bei Drag &amp; Drop aus dem Adressfenster Adresse verknüpfen und Kommentar der Adresse gleichzeitig als Überschrift des Bedienelementes übernehmen (auch möglich mit Alt Taste)</source>
        <translation>При перетаскивании из окна адресов связать адрес и взять его комментарий как заголовок элемента (также с клавишей Alt)</translation>
    </message>
    <message>
        <source>Gleiche Größe</source>
        <translation>Одинаковый размер</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Одинаковая ширина</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Одинаковая высота</translation>
    </message>
    <message>
        <source>Zentrieren Horizontal</source>
        <translation>Центрировать по горизонтали</translation>
    </message>
    <message>
        <source>Zentrieren Vertikal</source>
        <translation>Центрировать по вертикали</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Dienst starten</source>
        <translation>Запустить службу</translation>
    </message>
    <message>
        <source>Dienst beenden</source>
        <translation>Остановить службу</translation>
    </message>
    <message>
        <source>Dienst (neu) installieren</source>
        <translation>(Пере)установить службу</translation>
    </message>
    <message>
        <source>Dienst entfernen</source>
        <translation>Удалить службу</translation>
    </message>
    <message>
        <source>Zielsystem Auswahl</source>
        <translation>Выбор целевой системы</translation>
    </message>
    <message>
        <source>Einloggen	F11</source>
        <translation>Войти	F11</translation>
    </message>
    <message>
        <source>Projekt aus Zielsystem laden</source>
        <translation>Загрузить проект из целевой системы</translation>
    </message>
    <message>
        <source>Login/Play</source>
        <translation>Вход/Запуск</translation>
    </message>
    <message>
        <source>Bootprojekt erzeugen</source>
        <translation>Создать загрузочный проект</translation>
    </message>
    <message>
        <source>Aktuelle Werte anfordern</source>
        <translation>Запросить текущие значения</translation>
    </message>
    <message>
        <source>Persistente Werte speichern</source>
        <translation>Сохранить постоянные значения</translation>
    </message>
    <message>
        <source>Bussimulation</source>
        <translation>Симуляция шины</translation>
    </message>
    <message>
        <source>An allen Clients Projekt neu laden</source>
        <translation>Перезагрузить проект на всех клиентах</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Urlöschen</source>
        <translation>Полный сброс</translation>
    </message>
    <message>
        <source>Remote Systeminformationen</source>
        <translation>Удалённая информация о системе</translation>
    </message>
    <message>
        <source>Onlinehilfe</source>
        <translation>Онлайн-справка</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Kontexthilfe</source>
        <translation>Контекстная справка</translation>
    </message>
    <message>
        <source>Quick Support EU</source>
        <translation>Quick Support ЕС</translation>
    </message>
    <message>
        <source>Quick Support Schweiz</source>
        <translation>Quick Support Швейцария</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>Über %1 Forgel</source>
        <translation>О программе %1 Forgel</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Элементы управления</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Bedienelement</source>
        <translation>Элемент управления</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Связи</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Ansicht oben</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Логика</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Дизайнер</translation>
    </message>
    <message>
        <source>Ansicht links</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Windows Dienst</source>
        <translation>Служба Windows</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Kein Zielsystem ausgewählt</source>
        <translation>Целевая система не выбрана</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>CZT_Forgel_Main_Dev</name>
    <message>
        <source>Bitte warten...</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Forgel Verbergen</source>
        <translation>Скрыть Forgel</translation>
    </message>
    <message>
        <source>Forgel Vordergrund</source>
        <translation>Forgel на передний план</translation>
    </message>
    <message>
        <source>Windows Dienst</source>
        <translation>Служба Windows</translation>
    </message>
    <message>
        <source>Bootprojekt erzeugen?</source>
        <translation>Создать загрузочный проект?</translation>
    </message>
    <message>
        <source>Projekt speichern?</source>
        <translation>Сохранить проект?</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Project_Navi</name>
    <message>
        <source>Programm</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Visualisierung</source>
        <translation>Визуализация</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Здание</translation>
    </message>
    <message>
        <source>Geschoss</source>
        <translation>Этаж</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>Neues Gebäude</source>
        <translation>Новое здание</translation>
    </message>
    <message>
        <source>Neues Geschoss</source>
        <translation>Новый этаж</translation>
    </message>
    <message>
        <source>Neuer Raum</source>
        <translation>Новое помещение</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach oben verschieben</source>
        <translation>Порядок. Переместить страницу вверх</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
</context>
<context>
    <name>ZT_Dev_Project</name>
    <message>
        <source>Öffne Projekt...</source>
        <translation>Открытие проекта...</translation>
    </message>
    <message>
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>Файл не является проектом: %1</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Ошибка при открытии файла: </translation>
    </message>
    <message>
        <source>Einloggen	F11
%1
%2</source>
        <translation>Войти	F11
%1
%2</translation>
    </message>
    <message>
        <source>Projekt speichern?</source>
        <translation>Сохранить проект?</translation>
    </message>
    <message>
        <source>Seiten mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</source>
        <translation>Страницы с пустым, ошибочным или повторяющимся GUID, получившие новый GUID: %1</translation>
    </message>
    <message>
        <source>Bedienelemente und Logiken mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</source>
        <translation>Элементы управления и логические блоки с пустым, ошибочным или повторяющимся GUID, получившие новый GUID: %1</translation>
    </message>
    <message>
        <source>Elemente einer mehrfach vorhandenen Seiten-GUID, die auf der ersten dieser Seiten liegen: %1</source>
        <translation>Элементы страницы с повторяющимся GUID, размещённые на первой из этих страниц: %1</translation>
    </message>
    <message>
        <source>Bedienelemente einer mehrfach vorhandenen Container-GUID, die im ersten dieser Container liegen: %1</source>
        <translation>Элементы управления контейнера с повторяющимся GUID, размещённые в первом из этих контейнеров: %1</translation>
    </message>
    <message>
        <source>Bedienelemente, deren Container es auf ihrer Seite nicht gibt, die direkt auf der Seite liegen: %1</source>
        <translation>Элементы управления, контейнера которых нет на их странице, размещённые прямо на странице: %1</translation>
    </message>
    <message>
        <source>Bedienelemente, deren Seite es nicht gibt: %1</source>
        <translation>Элементы управления, страницы которых не существует: %1</translation>
    </message>
    <message>
        <source>Logiken, deren Seite es nicht gibt: %1</source>
        <translation>Логические блоки, страницы которых не существует: %1</translation>
    </message>
    <message>
        <source>Adresszeilen ohne lesbare Adresse: %1</source>
        <translation>Строки адресов без читаемого адреса: %1</translation>
    </message>
    <message>
        <source>Adresszeilen, die eine Adresse wiederholen (es gilt die letzte): %1</source>
        <translation>Строки адресов, повторяющие адрес (действует последняя): %1</translation>
    </message>
    <message>
        <source>Die Projektdatei enthält Einträge, die nicht so übernommen werden konnten, wie sie gelesen wurden:</source>
        <translation>Файл проекта содержит записи, которые не удалось принять в том виде, в каком они были прочитаны:</translation>
    </message>
    <message>
        <source>Elemente ohne Seite und Adresszeilen ohne Adresse werden nicht angezeigt; beim Speichern bleiben sie unverändert in der Datei.</source>
        <translation>Элементы без страницы и строки адресов без адреса не отображаются; при сохранении они остаются в файле без изменений.</translation>
    </message>
    <message>
        <source>Einzelheiten stehen in der Trace-Ausgabe.</source>
        <translation>Подробности — в выводе трассировки.</translation>
    </message>
</context>
</TS>
